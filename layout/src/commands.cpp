#include "lagoral/layout/commands.h"

#include <exception>
#include <optional>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/result_boxes.h"
#include "lagoral/layout/screen_reader_notices.h"

namespace lagoral::layout {
namespace {

void Calcular(CommandWindow& window, const CalculationRun& run) {
  window.Tell("", NoticeOutcome::Done);
  const auto [lengthBox, widthBox, heightBox] = BoxesCalcularReads();
  const std::string length = window.Text(*lengthBox);
  const std::string width = window.Text(*widthBox);
  const std::string height = window.Text(*heightBox);
  run(length, width, height, [&window](std::string_view name, std::string_view text) {
    const ControlRow& box = ResultBox(name);
    if (window.Text(box) == text)
      window.LeftAsItWas(box);
    else
      window.SetText(box, text);
  });
  // Each box tells screen readers of its own change, but they speak only the
  // focused one's: this says that the run is complete.
  const FigureNotice notice = CalculatedNotice();
  window.Tell(notice.With(window.Text(*FindControl(notice.box))), NoticeOutcome::Done);
}

void Limpar(CommandWindow& window) {
  window.Tell("", NoticeOutcome::Done);
  for (const ControlRow* box : BoxesLimparEmpties()) window.SetText(*box, "");
  // The focus can go only to a shown, enabled box in a shown, enabled window.
  const ControlRow& focused = BoxLimparFocuses();
  for (const ControlRow* row : FocusNeeds(focused))
    if (!window.Usable(*row)) throw EInvalidOperation(std::string(kCannotFocusMessage));
  const bool active = window.Active();
  if (!active && !window.WindowUsable()) throw EInvalidOperation(std::string(kCannotFocusMessage));
  if (!active) window.Activate();
  window.Focus(focused);
  // Emptying the length box moves its caret before it takes the focus, so a
  // screen reader follows the caret there and says nothing of the focus.
  window.Tell(kClearedNotice, NoticeOutcome::Done);
}

}  // namespace

void RunCommand(Command command, CommandWindow& window, const CalculationRun& run) {
  std::optional<std::string> error;
  try {
    switch (command) {
      case Command::None: break;
      case Command::Calcular: Calcular(window, run); break;
      case Command::Limpar: Limpar(window); break;
    }
  } catch (const std::exception& e) {
    // The system's errors and any other (out of memory, say) alike: shown,
    // never the end of the program.
    error = e.what();
  }
  if (!error) return;
  window.ShowError(*error);
  // The boxes the run did not reach may still show an earlier run's
  // figures, which a screen reader cannot see at a glance.
  if (command == Command::Calcular) window.Tell(kStoppedNotice, NoticeOutcome::Stopped);
}

}  // namespace lagoral::layout
