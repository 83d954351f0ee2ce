#include "lagoral/ui/form1_commands.h"

#include "lagoral/calculation.h"
#include "lagoral/ui/error_display.h"
#include "lagoral/ui/form1.h"
#include "lagoral/ui/screen_reader_notice.h"

namespace lagoral::ui {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string Form1Commands::Text(const layout::ControlRow& box) const {
  return form_.editBox(box.name)->text().toStdString();
}

void Form1Commands::SetText(const layout::ControlRow& box, std::string_view text) {
  TEdit* edit = form_.editBox(box.name);
  // An empty text is set rather than the text cleared: Qt clears by selecting
  // the whole text and deleting it, and a screen reader told of that
  // selection says "unselected" for each box.
  edit->setText(Utf8(text));
  // Qt puts the cursor at the end, and the view follows it: a long figure
  // would show its last digits. An edit box whose text is set shows its start.
  if (edit->cursorPosition() != 0) edit->setCursorPosition(0);
}

void Form1Commands::LeftAsItWas(const layout::ControlRow& box) {
  form_.editBox(box.name)->showFromStart();
}

bool Form1Commands::Usable(const layout::ControlRow& control) const {
  const QWidget* widget = form_.findChild<QWidget*>(Utf8(control.name));
  return widget && widget->isVisible() && widget->isEnabled();
}

bool Form1Commands::WindowUsable() const { return form_.isVisible() && form_.isEnabled(); }

bool Form1Commands::Active() const { return form_.isActiveWindow(); }

void Form1Commands::Activate() { form_.activateWindow(); }

void Form1Commands::Focus(const layout::ControlRow& box) {
  form_.editBox(box.name)->setFocus(Qt::OtherFocusReason);
}

// Qt tells screen readers every notice alike.
void Form1Commands::Tell(std::string_view notice, layout::NoticeOutcome) {
  NotifyScreenReaders(&form_, Utf8(notice));
}

void Form1Commands::ShowError(std::string_view message) { ui::ShowError(Utf8(message)); }

void RunOnCore(std::string_view length, std::string_view width, std::string_view height,
               const layout::ResultSink& write) {
  RunCalculation(length, width, height, write);
}

}  // namespace lagoral::ui
