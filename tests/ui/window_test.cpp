// The window as a whole: its caption, place and frame, what it holds, and what
// happens when it is resized.

#include <QScrollBar>
#include <QSet>

#include "form1_fixture.h"
#include "lagoral/layout/form1_controls.h"
#include "placed_controls.h"

namespace lagoral::ui::testing {
namespace {

// Each test gets its own form from the fixture and compares it with literal values or with the
// layout table. The tests read the form through its named fields, through editBox and through
// PlacedControls, which lists what lies in the client area. Only the resize test changes the
// form's size, so the others see it as it opens.
TEST_F(Form1Test, CaptionKeepsItsRunsOfSpaces) {
  EXPECT_EQ(form().objectName(), "Form1");
  // The runs of 8, 6 and 12 spaces are built by count, so a lost or collapsed space fails the
  // comparison.
  EXPECT_EQ(form().windowTitle(), QString("Lagoral 1.0") + QString(8, ' ') + "Por Orvandel" +
                                      QString(6, ' ') + "Jul/2002" + QString(12, ' ') +
                                      "orvandel@example.com");
}

TEST_F(Form1Test, OpensAtItsOuterRectangleWithASizingFrame) {
  // frameGeometry includes the window frame, whereas the resize test below sets sizes without it.
  EXPECT_EQ(form().frameGeometry(), QRect(61, -12, 693, 560));
  EXPECT_EQ(form().windowState(), Qt::WindowNoState);
  const Qt::WindowFlags flags = form().windowFlags();
  // testFlags is true only when all four hints are set together.
  EXPECT_TRUE(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
  // A minimum as wide as the opening width would keep the user from shrinking the window.
  EXPECT_LT(form().minimumWidth(), 693);
  // Everything fits: no scroll bars at the opening size.
  EXPECT_FALSE(form().horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form().verticalScrollBar()->isVisible());
}

TEST_F(Form1Test, HoldsEveryControlOnceUnderItsName) {
  struct Kind {
    const char* name;
    int count;
    bool showsText;
    int found;
  } kinds[] = {
      {"TPanel", 19, false, 0}, {"TLabel", 131, true, 0}, {"TEdit", 31, true, 0},
      {"TButton", 3, true, 0},  {"TImage", 2, false, 0},
  };
  // One set serves all five kinds, so a label and an edit box sharing a name fail too.
  QSet<QString> names;
  for (const PlacedControl& c : PlacedControls(form().clientArea())) {
    for (Kind& kind : kinds) {
      if (c.className() == kind.name) {
        ++kind.found;
        EXPECT_FALSE(names.contains(c.name)) << c.name.toStdString();
        names.insert(c.name);
        if (kind.showsText) {
          // An object without a text property returns an invalid QVariant, whereas an empty text
          // is still valid.
          EXPECT_TRUE(c.object->property("text").isValid()) << c.name.toStdString();
        }
      }
    }
  }
  for (const Kind& kind : kinds) EXPECT_EQ(kind.found, kind.count) << kind.name;
  // The fields are the controls of those names.
  EXPECT_EQ(form().Panel4->objectName(), "Panel4");
  EXPECT_EQ(form().Label17->text(), "Capacidade do Filtro :");
  EXPECT_EQ(form().edtresul5->objectName(), "edtresul5");
  EXPECT_EQ(form().btncalc->text(), "Calcular");
  EXPECT_EQ(form().btnlimpar->text(), "Limpar");
  EXPECT_EQ(form().Image2->objectName(), "Image2");
}

TEST_F(Form1Test, EditBoxesAreFoundByName) {
  QStringList boxes;
  for (const layout::ControlRow& row : layout::kForm1Controls)
    if (row.kind == layout::ControlKind::Edit)
      boxes << QString::fromUtf8(row.name.data(), row.name.size());
  for (const QString& name : boxes) {
    const TEdit* box = form().editBox(name.toStdString());
    // Stops the test here, since the lines below dereference the pointer.
    ASSERT_NE(box, nullptr) << name.toStdString();
    EXPECT_EQ(box->objectName(), name);
    EXPECT_TRUE(box->text().isEmpty());
  }
  EXPECT_EQ(form().editBox("edtresul18"), nullptr);
  EXPECT_EQ(form().editBox("Label1"), nullptr);
  // btncalc exists, but as a button, so the lookup must give null for it.
  EXPECT_EQ(form().editBox("btncalc"), nullptr);
}

// Enlarging leaves empty space; shrinking brings scroll bars. Nothing moves or
// grows either way.
TEST_F(Form1Test, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
  const QList<PlacedControl> before = PlacedControls(form().clientArea());

  struct Case {
    QSize size;
    bool scrollBars;
  } cases[] = {{{1000, 800}, false}, {{300, 200}, true}, {{689, 556}, false}};
  // The sizes are applied in turn to the same form, so the last case also shows that the bars
  // brought by 300 x 200 go away again.
  for (const Case& c : cases) {
    form().resize(c.size);
    // Lets pending events run first, so the bars and places read below are settled.
    QApplication::processEvents();
    EXPECT_EQ(form().horizontalScrollBar()->isVisible(), c.scrollBars) << c.size.width();
    EXPECT_EQ(form().verticalScrollBar()->isVisible(), c.scrollBars) << c.size.width();
    const QList<PlacedControl> after = PlacedControls(form().clientArea());
    // The loop pairs controls by index, so a differing count must end the test before before[i]
    // runs out of range.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].geometry, before[i].geometry)
          << before[i].name.toStdString() << " at " << c.size.width();
    }
  }
}

}  // namespace
}  // namespace lagoral::ui::testing
