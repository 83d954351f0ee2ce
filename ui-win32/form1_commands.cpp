// The form's controls as the two commands use them (layout/commands.h, where
// their steps are written once for every front end): boxes read and written
// as system edit boxes, the focus, the notices for screen readers and the
// error display.

#include <string>

#include "error_display.h"
#include "form1.h"
#include "lagoral/calculation.h"
#include "lagoral/layout/commands.h"
#include "text.h"
#include "window_text.h"

namespace lagoral::win32 {

using layout::ControlRow;

namespace {

class Form1Commands final : public layout::CommandWindow {
public:
  Form1Commands(const TForm1& form, HWND applicationWindow, ScreenReaderNotice& notice)
      : form_(form), applicationWindow_(applicationWindow), notice_(notice) {}

  std::string Text(const ControlRow& box) const override {
    return Utf8(WindowText(form_.Control(box.name)));
  }
  void SetText(const ControlRow& box, std::string_view text) override {
    ::SetWindowTextW(form_.Control(box.name), Wide(text).c_str());
  }
  // A system edit box that loses the focus shows its text from the start.
  void LeftAsItWas(const ControlRow&) override {}
  bool Usable(const ControlRow& control) const override {
    return ShownAndEnabled(form_.Control(control.name));
  }
  bool WindowUsable() const override { return ShownAndEnabled(form_.Window()); }
  bool Active() const override { return ::GetActiveWindow() == form_.Window(); }
  void Activate() override { ::SetActiveWindow(form_.Window()); }
  void Focus(const ControlRow& box) override { ::SetFocus(form_.Control(box.name)); }
  void Tell(std::string_view notice, layout::NoticeOutcome outcome) override {
    notice_.Tell(notice, outcome == layout::NoticeOutcome::Stopped
                             ? ScreenReaderNotice::Outcome::Stopped
                             : ScreenReaderNotice::Outcome::Done);
  }
  void ShowError(std::string_view message) override {
    win32::ShowError(applicationWindow_, form_.Window(), message);
  }

private:
  static bool ShownAndEnabled(HWND window) {
    return ::IsWindowVisible(window) && ::IsWindowEnabled(window);
  }

  const TForm1& form_;
  HWND applicationWindow_;
  ScreenReaderNotice& notice_;
};

// The core's calculation run, as the commands take it.
void RunOnCore(std::string_view length, std::string_view width, std::string_view height,
               const layout::ResultSink& write) {
  RunCalculation(length, width, height, write);
}

}  // namespace

void TForm1::btncalcClick() { RunCommand(layout::Command::Calcular); }

void TForm1::btnlimparClick() { RunCommand(layout::Command::Limpar); }

// Every error of a command ends it and is shown here, once it has ended.
void TForm1::RunCommand(layout::Command command) {
  Form1Commands window(*this, applicationWindow_, *notice_);
  layout::RunCommand(command, window, RunOnCore);
}

}  // namespace lagoral::win32
