#pragma once
// The glass-thickness table that Panel3 shows: the recommended thickness of the
// glass in millimetres by tank length (columns) and tank height (rows), and
// the label that shows each heading and each cell. The labels' places, sizes,
// texts and colours, and what a screen reader says for each cell, come from
// this table.

#include <array>
#include <cstddef>
#include <string_view>

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

struct GlassTableColumn {
  int lengthCm;
  std::string_view heading;  // the label showing the length
  int headingLeft;
  int cellLeft;  // where its cells stand (the three-digit "100" starts further left)
};

struct GlassTableRow {
  int heightCm;
  std::string_view heading;  // the label showing the height, at the row's top
  int top;
};

struct GlassTable {
  std::string_view panel;
  std::string_view lengthAxis;  // the label naming the column headings' axis
  std::string_view heightAxis;  // the label naming the row headings' axis
  int columnHeadingTop;
  int rowHeadingLeft;
  int digitWidth;  // every label is as wide as its digits
  int lineHeight;
  std::array<GlassTableColumn, 6> columns;
  std::array<GlassTableRow, 5> rows;
  // By row, then column: the thickness, and the label that shows it.
  std::array<std::array<int, 6>, 5> thicknessMm;
  std::array<std::array<std::string_view, 6>, 5> cells;
};

inline constexpr GlassTable kGlassTable{
    .panel = "Panel3",
    .lengthAxis = "Label44",
    .heightAxis = "Label45",
    .columnHeadingTop = 32,
    .rowHeadingLeft = 24,
    .digitWidth = 6,
    .lineHeight = 13,
    .columns = {{
        {50, "Label51", 72, 72},
        {60, "Label52", 88, 88},
        {70, "Label53", 104, 104},
        {80, "Label55", 120, 120},
        {90, "Label54", 136, 136},
        {100, "Label58", 152, 160},
    }},
    .rows = {{
        {30, "Label46", 64},
        {40, "Label47", 80},
        {50, "Label49", 96},
        {60, "Label48", 112},
        {70, "Label50", 128},
    }},
    // clang-format off
    .thicknessMm = {{
    //   50  60  70  80  90 100 cm long
        {6,  6,  6,  6,  6,  8},   // 30 cm high
        {6,  6,  6,  8,  8,  8},   // 40
        {6,  8,  8,  8,  10, 10},  // 50
        {8,  8,  10, 10, 10, 10},  // 60
        {8,  10, 10, 10, 12, 12},  // 70
    }},
    .cells = {{
        {"Label56", "Label57", "Label59", "Label60", "Label61", "Label69"},
        {"Label62", "Label65", "Label66", "Label67", "Label68", "Label70"},
        {"Label64", "Label63", "Label72", "Label73", "Label71", "Label74"},
        {"Label80", "Label79", "Label75", "Label76", "Label77", "Label81"},
        {"Label78", "Label82", "Label83", "Label84", "Label85", "Label86"},
    }},
    // clang-format on
};

namespace glass_table_internal {

// The decimal texts of 0 to 999, so that a label's text can be made from its
// number while the table stays constant data.
struct NumberTexts {
  char digits[1000][3] = {};
  int lengths[1000] = {};
};

constexpr NumberTexts MakeNumberTexts() {
  NumberTexts texts;
  for (int n = 0; n < 1000; ++n) {
    char reversed[3] = {};
    int length = 0;
    int rest = n;
    do {
      reversed[length++] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
    for (int i = 0; i < length; ++i) texts.digits[n][i] = reversed[length - 1 - i];
    texts.lengths[n] = length;
  }
  return texts;
}

inline constexpr NumberTexts kNumberTexts = MakeNumberTexts();

// Not a constant expression when n is out of range, so a bad table fails to compile.
constexpr std::string_view NumberText(int n) {
  if (n < 0 || n > 999) throw "number out of range";
  return {kNumberTexts.digits[n], static_cast<std::size_t>(kNumberTexts.lengths[n])};
}

}  // namespace glass_table_internal

// The layout row of a heading or cell label of the glass table. Not a constant
// expression for a name the table does not hold, so a mistyped name fails to
// compile.
constexpr ControlRow GlassTableLabel(std::string_view name) {
  using glass_table_internal::NumberText;
  const GlassTable& t = kGlassTable;
  const auto label = [&](int number, int left, int top, Colour colour) {
    const std::string_view text = NumberText(number);
    return Label(name, t.panel,
                 {left, top, t.digitWidth * static_cast<int>(text.size()), t.lineHeight}, text,
                 colour);
  };
  for (const GlassTableColumn& column : t.columns) {
    if (column.heading == name)
      return label(column.lengthCm, column.headingLeft, t.columnHeadingTop,
                   Colour::clHighlightText);
  }
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const GlassTableRow& row = t.rows[r];
    if (row.heading == name)
      return label(row.heightCm, t.rowHeadingLeft, row.top, Colour::clHighlightText);
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
      if (t.cells[r][c] == name)
        return label(t.thicknessMm[r][c], t.columns[c].cellLeft, row.top, Colour::clDefault);
    }
  }
  throw "not a label of the glass table";
}

}  // namespace lagoral::layout
