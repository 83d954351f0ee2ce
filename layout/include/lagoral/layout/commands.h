#pragma once
// The steps of the window's two commands, "Calcular" and "Limpar", and what
// follows a command that fails, written once for every front end on its own
// toolkit: each front end gives its controls as a CommandWindow and hands in
// the calculation run, the core's RunCalculation, which this library does
// not link. The web page takes the same steps in its script, from the same
// box lists and texts; its tests hold its order to this one.

#include <functional>
#include <string>
#include <string_view>

#include "lagoral/errors.h"
#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

// What a notice tells: a command done, or one that an error stopped.
enum class NoticeOutcome { Done, Stopped };

// The window as the commands use it, its controls by their row of the
// layout table. Texts are UTF-8.
class CommandWindow {
public:
  virtual std::string Text(const ControlRow& box) const = 0;
  // Sets the box's text, shown from its first character.
  virtual void SetText(const ControlRow& box, std::string_view text) = 0;
  // A result box whose text a run leaves as it was: its text is not touched,
  // but a toolkit whose box still shows where the caret was left (the end of
  // a long figure, after Tab) shows it from its first character again.
  virtual void LeftAsItWas(const ControlRow& box) = 0;
  // Whether the control, or the window itself, is shown and enabled.
  virtual bool Usable(const ControlRow& control) const = 0;
  virtual bool WindowUsable() const = 0;
  virtual bool Active() const = 0;
  virtual void Activate() = 0;
  virtual void Focus(const ControlRow& box) = 0;
  // Tells screen readers the notice; "" withdraws the last one unsaid.
  virtual void Tell(std::string_view notice, NoticeOutcome outcome) = 0;
  // The one error display: the box with the message (ErrorBoxText adds the
  // period), returning once the keeper has closed it.
  virtual void ShowError(std::string_view message) = 0;

protected:
  ~CommandWindow() = default;
};

// Takes each result's name and text as the run writes it; the text must be
// shown when it returns.
using ResultSink = std::function<void(std::string_view name, std::string_view text)>;

// The run of "Calcular": the length, width and height texts in, each result
// out through write in run order. An error (a std::exception whose what() is
// the keeper's message) ends it; results written before it stay written.
using CalculationRun = std::function<void(std::string_view length, std::string_view width,
                                          std::string_view height, const ResultSink& write)>;

// Runs a command on the window:
//   "Calcular": withdraw the last notice; read the three boxes
//     (BoxesCalcularReads) and run; each result goes into its box
//     (ResultBox), and a box that already shows exactly that text is left as
//     it was; then tell CalculatedNotice with the volume's figure.
//   "Limpar": withdraw the last notice; empty the 31 boxes in their order
//     (BoxesLimparEmpties); focus the length box, which needs it and its
//     panels (FocusNeeds) usable and, where the window is not active, the
//     window usable to be activated first; else EInvalidOperation with
//     kCannotFocusMessage, the boxes already emptied; then tell
//     kClearedNotice.
// An error ends the command at once, and only then goes to ShowError; the
// program carries on. After the error box of a failed "Calcular", screen
// readers are told kStoppedNotice. Command::None does nothing.
void RunCommand(Command command, CommandWindow& window, const CalculationRun& run);

}  // namespace lagoral::layout
