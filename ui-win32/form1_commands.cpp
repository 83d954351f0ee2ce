// The form's two commands, "Calcular" and "Limpar", on the boxes the layout
// gives them (layout/result_boxes.h); the one place their errors are caught
// and shown; and what screen readers are told once each has done its work.

#include <stdexcept>
#include <string>

#include "error_display.h"
#include "form1.h"
#include "lagoral/calculation.h"
#include "lagoral/errors.h"
#include "lagoral/layout/result_boxes.h"
#include "lagoral/layout/screen_reader_notices.h"
#include "text.h"
#include "window_text.h"

namespace lagoral::win32 {

using layout::ControlRow;

namespace {

// Writes each result into the edit box of its name; a name with no box ends
// the run as any error does (layout::ResultBox).
class ResultBoxWriter final : public ResultWriter {
public:
  explicit ResultBoxWriter(const TForm1& form) : form_(form) {}
  void WriteResult(std::string_view name, std::string_view text) override {
    const HWND box = form_.Control(layout::ResultBox(name).name);
    const std::wstring wide = Wide(text);
    if (WindowText(box) != wide)
      ::SetWindowTextW(box, wide.c_str());  // an equal text is left untouched
  }

private:
  const TForm1& form_;
};

}  // namespace

void TForm1::btncalcClick() {
  notice_->Tell("");
  ResultBoxWriter writer(*this);
  const auto [length, width, height] = layout::BoxesCalcularReads();
  const auto text = [this](const ControlRow* box) { return Utf8(WindowText(Control(box->name))); };
  RunCalculation(text(length), text(width), text(height), writer);
  // Each box tells screen readers of its own change, but they speak only the
  // focused one's: this says that the run is complete.
  const layout::FigureNotice notice = layout::CalculatedNotice();
  notice_->Tell(notice.With(Utf8(WindowText(Control(notice.box)))));
}

void TForm1::btnlimparClick() {
  notice_->Tell("");
  for (const ControlRow* box : layout::BoxesLimparEmpties())
    ::SetWindowTextW(Control(box->name), L"");
  // The focus can go only to a shown, enabled box in a shown, enabled window.
  const ControlRow& focused = layout::BoxLimparFocuses();
  const auto usable = [](HWND w) { return ::IsWindowVisible(w) && ::IsWindowEnabled(w); };
  const bool active = ::GetActiveWindow() == window_;
  for (const ControlRow* row : layout::FocusNeeds(focused)) {
    if (!usable(Control(row->name)))
      throw EInvalidOperation(std::string(layout::kCannotFocusMessage));
  }
  if (!active && !usable(window_))
    throw EInvalidOperation(std::string(layout::kCannotFocusMessage));
  if (!active) ::SetActiveWindow(window_);
  ::SetFocus(Control(focused.name));
  notice_->Tell(layout::kClearedNotice);
}

// Every error of a command ends it here and is shown; after the error box of
// a failed "Calcular", screen readers are told that the run stopped, since
// the boxes it did not reach may still show an earlier run's figures.
void TForm1::RunCommand(layout::Command command) {
  try {
    switch (command) {
      case layout::Command::Calcular: btncalcClick(); break;
      case layout::Command::Limpar: btnlimparClick(); break;
      case layout::Command::None: break;
    }
    return;
  } catch (const Exception& error) {
    ShowError(applicationWindow_, window_, error.Message());
  } catch (const std::exception& error) {
    ShowError(applicationWindow_, window_, error.what());
  }
  if (command == layout::Command::Calcular)
    notice_->Tell(layout::kStoppedNotice, ScreenReaderNotice::Outcome::Stopped);
}

}  // namespace lagoral::win32
