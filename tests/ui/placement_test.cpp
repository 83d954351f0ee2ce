// Where the controls lie relative to each other: containment, overlap, and the
// hidden Button1.

#include <QSignalSpy>
#include <algorithm>

#include "form1_fixture.h"
#include "lagoral/layout/form1_controls.h"
#include "placed_controls.h"

namespace lagoral::ui::testing {
namespace {

// The controls whose parent is parent.
QList<PlacedControl> Controls(const QWidget* parent, const QList<PlacedControl>& all) {
  QList<PlacedControl> controls;
  for (const PlacedControl& c : all) {
    // Direct children only: rectangles are in parent coordinates, so they compare meaningfully
    // only between controls of one parent.
    if (c.parent == parent) controls.append(c);
  }
  return controls;
}

TEST_F(Form1Test, EveryControlLiesInsideItsParent) {
  const QList<PlacedControl> all = PlacedControls(form().clientArea());
  for (const PlacedControl& c : all) {
    // Touching the edge passes: in a parent 100 wide, x 90 with width 10 ends at pixel 99 and
    // fits, width 11 does not.
    EXPECT_TRUE(c.parent->rect().contains(c.geometry))
        << c.name.toStdString() << " in " << c.parent->objectName().toStdString();
  }
  // Keeps the loop from passing on an empty or short list; a control without a name is left out of
  // it and shows up here.
  EXPECT_EQ(all.size(), static_cast<qsizetype>(layout::kForm1Controls.size()));
}

// Only Button1 and Panel2 share any pixel; in particular no two panels overlap.
TEST_F(Form1Test, SiblingsDoNotOverlapExceptButton1UnderPanel2) {
  const QList<PlacedControl> all = PlacedControls(form().clientArea());
  // The client area is not among its own descendants, so it is put in by hand.
  QList<const QWidget*> parents{form().clientArea()};
  for (const PlacedControl& c : all) {
    if (c.className() == "TPanel") parents.append(static_cast<QWidget*>(c.object));
  }
  // The 1 is the client area. If the class name matched nothing, the panels' children would go
  // unchecked below.
  ASSERT_EQ(parents.size(),
            1 + std::count_if(layout::kForm1Controls.begin(), layout::kForm1Controls.end(),
                              [](const layout::ControlRow& row) {
                                return row.kind == layout::ControlKind::Panel;
                              }));
  for (const QWidget* parent : parents) {
    const QList<PlacedControl> children = Controls(parent, all);
    for (qsizetype i = 0; i < children.size(); ++i) {
      // Each pair comes up once, in either order, hence the two-way test of the names.
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        const QString a = children[i].name, b = children[j].name;
        const bool expected =
            (a == "Button1" && b == "Panel2") || (a == "Panel2" && b == "Button1");
        // Equality also demands that Button1 and Panel2 do overlap.
        EXPECT_EQ(children[i].geometry.intersects(children[j].geometry), expected)
            << a.toStdString() << " and " << b.toStdString();
      }
    }
  }
}

TEST_F(Form1Test, Button1IsCoveredByPanel2AndCannotBeClicked) {
  QWidget* button1 = Control("Button1");
  QWidget* panel2 = Control("Panel2");
  ASSERT_TRUE(button1 && panel2);
  // Being covered by a sibling does not clear this flag, so neither hiding nor disabling explains
  // the missing click.
  EXPECT_TRUE(button1->isVisible());
  EXPECT_TRUE(button1->isEnabled());
  const QRect area = InClient(button1);
  for (int x = area.left(); x <= area.right(); x += 4) {
    for (int y = area.top(); y <= area.bottom(); y += 4) {
      EXPECT_EQ(form().clientArea()->childAt(x, y), panel2) << x << "," << y;
    }
  }
  // A real click, delivered by the window to whatever lies under the mouse.
  QSignalSpy clicks(static_cast<TButton*>(button1), &QPushButton::clicked);
  const QPoint centre = form().clientArea()->mapTo(&form(), area.center());
  // Sent to the window, since a click aimed at the button widget would bypass the stacking order.
  QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, centre);
  QApplication::processEvents();
  EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
}  // namespace lagoral::ui::testing
