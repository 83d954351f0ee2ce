// The keyboard: the Tab order, which keys press which button, and selection in
// the edit boxes.

#include <QCoreApplication>
#include <QSignalSpy>

#include "form1_fixture.h"
#include "tab_order.h"

namespace lagoral::ui::testing {
namespace {

// The stops as Qt object names.
QStringList TabOrder() {
  QStringList names;
  for (std::string_view name : lagoral::test::kTabOrder) {
    names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  return names;
}

const QStringList kTabOrder = TabOrder();

QString Focused() {
  const QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QString("(none)");
}

TEST_F(Form1Test, FocusStartsOnTheHiddenButton1) { EXPECT_EQ(Focused(), "Button1"); }

// Tab walks every stop and comes back to the first; Shift+Tab walks back.
TEST_F(Form1Test, TabAndShiftTabWalkTheTabOrder) {
  for (qsizetype i = 1; i <= kTabOrder.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), kTabOrder[i % kTabOrder.size()]) << "Tab " << i;
  }
  for (qsizetype i = kTabOrder.size() - 1; i >= 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), kTabOrder[i]) << "Shift+Tab to " << i;
  }
}

// Enter in an edit box presses no button; Space or Enter on a focused button
// presses that button only.
TEST_F(Form1Test, KeysPressOnlyTheFocusedButton) {
  struct Case {
    const char* focus;
    Qt::Key key;
    int calc, limpar, button1;
  } cases[] = {
      {"edt1", Qt::Key_Return, 0, 0, 0},     {"edtresul1", Qt::Key_Enter, 0, 0, 0},
      {"edt3", Qt::Key_Escape, 0, 0, 0},     {"btncalc", Qt::Key_Return, 1, 0, 0},
      {"btncalc", Qt::Key_Enter, 1, 0, 0},   {"btncalc", Qt::Key_Space, 1, 0, 0},
      {"btnlimpar", Qt::Key_Space, 0, 1, 0}, {"btnlimpar", Qt::Key_Return, 0, 1, 0},
      {"Button1", Qt::Key_Space, 0, 0, 1},   {"btncalc", Qt::Key_Escape, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A tank that calculates, so a press opens no error box.
    form().edt1->setText("60");
    form().edt2->setText("30");
    form().edt3->setText("40");
    QSignalSpy calc(form().btncalc, &QPushButton::clicked);
    QSignalSpy limpar(form().btnlimpar, &QPushButton::clicked);
    QSignalSpy button1(form().Button1, &QPushButton::clicked);
    QWidget* target = Control(c.focus);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, c.key);
    EXPECT_EQ(calc.count(), c.calc) << c.focus << " " << c.key;
    EXPECT_EQ(limpar.count(), c.limpar) << c.focus << " " << c.key;
    EXPECT_EQ(button1.count(), c.button1) << c.focus << " " << c.key;
  }
}

// The whole text is selected once the focus has been told to screen readers:
// right after the focus event has been handled.
TEST_F(Form1Test, KeyboardFocusSelectsTheWholeTextAndLeavingDropsIt) {
  form().edt2->setText("12,5");
  form().edt1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form().edt1, Qt::Key_Tab);
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(Focused(), "edt2");
  EXPECT_EQ(form().edt2->selectedText(), "12,5");
  EXPECT_EQ(form().edt2->cursorPosition(), 4);
  QTest::keyClick(form().edt2, Qt::Key_Tab);
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(form().edt2->hasSelectedText());

  form().edt1->setText("60");
  form().edt1->setFocus(Qt::OtherFocusReason);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(form().edt1->selectedText(), "60");

  // Typed at once, the first key replaces the figure as well.
  form().edt2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form().edt2, Qt::Key_7);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(form().edt2->text(), "7");

  // A click puts the caret where the mouse is instead.
  form().edt3->setText("40");
  QTest::mouseClick(form().edt3, Qt::LeftButton, {}, QPoint(40, 10));
  ASSERT_EQ(Focused(), "edt3");
  EXPECT_FALSE(form().edt3->hasSelectedText());
}

TEST_F(Form1Test, EveryEditBoxTakesTypedText) {
  int boxes = 0;
  for (TEdit* box : form().findChildren<TEdit*>()) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "1234567890,5e-3 abc");
    EXPECT_EQ(box->text(), "1234567890,5e-3 abc") << box->objectName().toStdString();
    EXPECT_FALSE(box->isReadOnly());
    ++boxes;
  }
  EXPECT_EQ(boxes, 31);
}

}  // namespace
}  // namespace lagoral::ui::testing
