// "Calcular" and "Limpar" through the real buttons, and the error box.

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "example_tanks.h"
#include "form1_fixture.h"
#include "lagoral/calculation.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/layout/commands.h"
#include "lagoral/result_table.h"
#include "lagoral/ui/form1_commands.h"
#include "scoped_value.h"
#include "tab_order.h"

namespace lagoral::ui::testing {
namespace {

// What the error box showed, and what the window showed behind it.
struct ErrorBox {
  bool shown = false;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool applicationModal = false;
  QStringList resultsBehind;  // the result boxes, in run order
};

class CommandsTest : public Form1Test {
protected:
  void Type(const char* box, const QString& text) {
    TEdit* edit = form().editBox(box);
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  void SetDimensions(const QString& length, const QString& width, const QString& height) {
    Type("edt1", length);
    Type("edt2", width);
    Type("edt3", height);
  }

  QStringList Results() {
    QStringList texts;
    for (const ResultRow& r : kResults) texts << form().editBox(r.name)->text();
    return texts;
  }

  // Runs action and answers the error box, if one opens, with OK, recording
  // what it showed.
  ErrorBox Answering(const std::function<void()>& action) {
    ErrorBox seen;
    QTimer::singleShot(0, &form(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen.shown = true;
      seen.text = box->text();
      seen.title = box->windowTitle();
      seen.icon = box->icon();
      for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
      seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
      seen.resultsBehind = Results();
      box->button(QMessageBox::Ok)->click();
    });
    action();
    QApplication::processEvents();
    return seen;
  }

  ErrorBox Click(QAbstractButton* button) {
    return Answering([button] { QTest::mouseClick(button, Qt::LeftButton); });
  }

  ErrorBox Calcular() { return Click(form().btncalc); }
  ErrorBox Limpar() { return Click(form().btnlimpar); }

  static QStringList Expected(const std::array<std::string_view, kResultCount>& texts, char mark) {
    QStringList expected;
    for (std::string_view t : texts)
      expected << QString::fromLatin1(t.data(), t.size()).replace(',', mark);
    return expected;
  }

  static QStringList Filled(const QString& text, int from, int to) {
    QStringList texts;
    for (int i = from; i < to; ++i) texts << text;
    return texts;
  }

private:
  test::ScopedValue<char> mark_{DecimalMark};
};

TEST_F(CommandsTest, CalcularFillsEveryResultBoxWithEitherSeparator) {
  for (const char mark : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + mark);
    DecimalMark = mark;
    SetDimensions("60", "30", "40");
    EXPECT_FALSE(Calcular().shown);
    EXPECT_EQ(Results(), Expected(test::kTank60x30x40, mark));

    SetDimensions(QString("80,5").replace(',', mark), QString("35,2").replace(',', mark),
                  QString("45,7").replace(',', mark));
    EXPECT_FALSE(Calcular().shown);
    EXPECT_EQ(Results(), Expected(test::kTank80x35x45, mark));
  }
}

TEST_F(CommandsTest, ErrorsShowTheStopBoxAndLeaveTheWindowUsable) {
  DecimalMark = ',';
  struct Case {
    const char *length, *width, *height;
    QString message;
    int written;  // result boxes written before the error, in run order
  };
  const Case cases[] = {
      {"", "", "", "'' is not a valid floating point value.", 0},
      {"abc", "30", "40", "'abc' is not a valid floating point value.", 0},
      {"1.000", "30", "40", "'1.000' is not a valid floating point value.", 0},
      {"60", "2e38", "40", "Floating point overflow.", 0},
      {"60", "0", "40", "Floating point division by zero.", 22},
      {"0", "30", "40", "Floating point division by zero.", 23},
      {"0", "0", "40", "Invalid floating point operation.", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " x " + c.width + " x " + c.height);
    for (const ResultRow& r : kResults) form().editBox(r.name)->setText("antes");
    SetDimensions(c.length, c.width, c.height);

    const ErrorBox box = Calcular();
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.title, QApplication::applicationName());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_TRUE(box.applicationModal);
    // The boxes written before the error already show "0" behind the box;
    // the others keep what they held.
    EXPECT_EQ(box.resultsBehind,
              Filled("0", 0, c.written) + Filled("antes", c.written, kResultCount));

    // Afterwards the window works as before.
    SetDimensions("60", "30", "40");
    EXPECT_FALSE(Calcular().shown);
    EXPECT_EQ(Results(), Expected(test::kTank60x30x40, ','));
  }
}

// An error that is not one of the system's own (one of the C++ library's, say)
// takes the same way: the stop box with its text and a period, the rest of
// the command not done, and the program carrying on.
TEST_F(CommandsTest, ErrorsNotOfTheSystemShowTheSameBox) {
  const struct {
    std::function<void()> fault;
    QString message;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "std::bad_alloc."},
      {[] { throw std::out_of_range("posição fora do texto"); }, "posição fora do texto."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    bool finished = false;
    const ErrorBox box = Answering([&] {
      Form1Commands window(form());
      layout::RunCommand(
          layout::Command::Calcular, window,
          [&](std::string_view, std::string_view, std::string_view, const layout::ResultSink&) {
            c.fault();
            finished = true;
          });
    });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.title, QApplication::applicationName());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(finished);
  }
  SetDimensions("60", "30", "40");
  EXPECT_FALSE(Calcular().shown);
  EXPECT_EQ(form().edtresul1->text(), "72");
}

TEST_F(CommandsTest, LimparEmptiesAllBoxesAndFocusesTheLength) {
  DecimalMark = ',';
  SetDimensions("60", "30", "40");
  Calcular();
  form().editBox("edtresul5")->setText("typed by the keeper");
  const Real6 stored[] = {Comprimento, Largura, Altura};

  for (int round = 0; round < 2; ++round) {  // twice in a row: same picture, no error
    EXPECT_FALSE(Limpar().shown);
    for (const char* box : {"edt1", "edt2", "edt3"})
      EXPECT_EQ(form().editBox(box)->text(), "") << box;
    EXPECT_EQ(Results(), Filled("", 0, kResultCount));
    EXPECT_EQ(QApplication::focusWidget(), form().edt1);
  }
  EXPECT_EQ(Comprimento, stored[0]);
  EXPECT_EQ(Largura, stored[1]);
  EXPECT_EQ(Altura, stored[2]);

  const ErrorBox box = Calcular();
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.text, "'' is not a valid floating point value.");
}

TEST_F(CommandsTest, LimparRaisesWhenTheLengthBoxCannotTakeTheFocus) {
  // Nothing in the window hides it; this test does, to reach the error.
  form().edt1->hide();
  form().edt2->setText("30");
  const ErrorBox box = Limpar();
  form().edt1->show();
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.text, "Cannot focus a disabled or invisible window.");
  EXPECT_EQ(form().edt2->text(), "");  // emptied before the focus was tried
}

TEST_F(CommandsTest, BoxThatAlreadyShowsTheTextIsNotRewritten) {
  DecimalMark = ',';
  SetDimensions("60", "30", "40");
  Calcular();
  TEdit* volume = form().editBox("edtresul1");
  volume->setCursorPosition(1);
  int changes = 0;
  QObject::connect(volume, &QLineEdit::textChanged, [&] { ++changes; });
  Calcular();
  EXPECT_EQ(changes, 0);
  // Not written again, but shown from its first character once more.
  EXPECT_EQ(volume->cursorPosition(), 0);

  SetDimensions("60", "30", "41");
  Calcular();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(volume->text(), "73,8");
  EXPECT_EQ(volume->cursorPosition(), 0);  // a new figure shows from its first digit
}

// What a box shows, against a plain line edit of the same look showing the
// same text from a given place.
QImage Shown(QLineEdit* box) { return box->grab().toImage(); }

QImage ShownFrom(TEdit* box, int cursor) {
  QLineEdit reference(box->parentWidget());
  reference.setGeometry(box->geometry());
  reference.setFont(box->font());
  reference.setPalette(box->palette());
  reference.setText(box->text());
  reference.setCursorPosition(cursor);
  reference.show();
  return Shown(&reference);
}

// Tab leaves the caret at the end of a box's figure. Once the box has lost
// the focus, and after a "Calcular" that leaves its text as it was, it shows
// the figure from its first character: never "097" for 0,629688888889097.
TEST_F(CommandsTest, ResultBoxesShowTheirFiguresFromTheFirstCharacter) {
  DecimalMark = ',';
  SetDimensions("80,5", "35,2", "45,7");
  Calcular();
  const auto check = [&](const char* when) {
    int cut = 0;
    for (const ResultRow& r : kResults) {
      TEdit* box = form().editBox(r.name);
      EXPECT_EQ(Shown(box), ShownFrom(box, 0)) << r.name << " " << when;
      if (ShownFrom(box, 0) != ShownFrom(box, box->text().size())) ++cut;
    }
    // Boxes too narrow for their figures, or the check proves nothing.
    EXPECT_GT(cut, 10) << when;
  };
  form().edt1->setFocus(Qt::TabFocusReason);
  for (std::size_t stop = 0; stop < test::kTabOrder.size(); ++stop) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::sendPostedEvents();
    if (auto* box = qobject_cast<TEdit*>(QApplication::focusWidget())) {
      ASSERT_EQ(box->cursorPosition(), box->text().size());  // Tab's own place: the end
    }
  }
  check("after tabbing through");
  // As a keeper would leave them with the mouse: the views at the figures' ends.
  for (const ResultRow& r : kResults) {
    TEdit* box = form().editBox(r.name);
    box->setCursorPosition(box->text().size());
  }
  int changes = 0;
  for (const ResultRow& r : kResults)
    QObject::connect(form().editBox(r.name), &QLineEdit::textChanged, [&] { ++changes; });
  Calcular();
  EXPECT_EQ(changes, 0);
  check("after the same Calcular");
}

}  // namespace
}  // namespace lagoral::ui::testing
