#include "lagoral/ui/result_box_writer.h"

#include "lagoral/ui/form1.h"

namespace lagoral::ui {

void ResultBoxWriter::WriteResult(std::string_view name, std::string_view text) {
  TEdit* box = form_.EditBox(name);
  if (box == nullptr) return;
  // Result texts are ASCII: digits, sign, "E", the separator, INF or NAN.
  const QString value = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  if (box->text() == value) return;
  box->setText(value);
  // Show the beginning of the figure, as an edit box whose text is set does;
  // Qt would put the cursor at the end and show the last digits of a long one.
  box->setCursorPosition(0);
}

}  // namespace lagoral::ui
