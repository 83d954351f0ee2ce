// The glass-thickness table of Panel3, read the way a person reads it: find
// the row heading and the column heading, then the number where they cross.

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

#include "form1_fixture.h"

namespace lagoral::ui::testing {
namespace {

// The ok flag decides, not the value, so "0" would count as a number while a caption with letters
// does not.
bool IsNumber(const QString& text) {
  bool ok = false;
  text.toInt(&ok);
  return ok;
}

TEST_F(Form1Test, GlassThicknessTableReadsByRowAndColumn) {
  QWidget* panel3 = Control("Panel3");
  ASSERT_NE(panel3, nullptr);
  QList<TLabel*> numbers;
  for (TLabel* label : panel3->findChildren<TLabel*>()) {
    if (IsNumber(label->text())) numbers.append(label);
  }
  // The headings are found by position alone: numbers at the smallest y are the column headings,
  // and of the rest those at the smallest x are the row headings. The top is tested first, so a
  // number in the corner would count as a column.
  int top = INT_MAX, left = INT_MAX;
  for (const TLabel* n : numbers) {
    top = std::min(top, n->y());
    left = std::min(left, n->x());
  }
  QList<TLabel*> columns, rows, cells;
  for (TLabel* n : numbers) (n->y() == top ? columns : n->x() == left ? rows : cells).append(n);
  ASSERT_EQ(columns.size(), 6);
  ASSERT_EQ(rows.size(), 5);
  ASSERT_EQ(cells.size(), 30);

  std::map<std::pair<int, int>, int> read;  // (height, length) -> thickness
  for (const TLabel* row : rows) {
    for (const TLabel* column : columns) {
      int found = 0;
      for (const TLabel* cell : cells) {
        // Rows must share the same y exactly, but a cell need only overlap its heading sideways.
        // QRect's right() is the last pixel inside: a heading at x 10, 20 wide, ends at 29, so a
        // cell starting at 29 matches and one at 30 does not.
        const bool sameRow = cell->y() == row->y();
        const bool underHeading =
            cell->x() <= column->geometry().right() && cell->geometry().right() >= column->x();
        if (sameRow && underHeading) {
          ++found;
          read[{row->text().toInt(), column->text().toInt()}] = cell->text().toInt();
        }
      }
      // Two matches would overwrite each other in the map unnoticed.
      EXPECT_EQ(found, 1) << row->text().toStdString() << " x " << column->text().toStdString();
    }
  }

  const int lengths[] = {50, 60, 70, 80, 90, 100};
  const struct {
    int height;
    int thickness[6];
  } expected[] = {
      {30, {6, 6, 6, 6, 6, 8}},     {40, {6, 6, 6, 8, 8, 8}},      {50, {6, 8, 8, 8, 10, 10}},
      {60, {8, 8, 10, 10, 10, 10}}, {70, {8, 10, 10, 10, 12, 12}},
  };
  for (const auto& row : expected) {
    for (int c = 0; c < 6; ++c) {
      // A pair never read comes back from operator[] as 0, which no expected thickness equals.
      EXPECT_EQ(read[std::make_pair(row.height, lengths[c])], row.thickness[c])
          << "height " << row.height << ", length " << lengths[c];
    }
  }
}

}  // namespace
}  // namespace lagoral::ui::testing
