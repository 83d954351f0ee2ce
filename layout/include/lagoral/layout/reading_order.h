#pragma once
// The window's content in the order a reader takes it on a narrow or touch
// screen, where it cannot stand at its places: the panels holding boxes in
// Tab order (the dimensions, the two commands and the 28 results), then the
// reference content (glass table, notes, pictures); inside each panel its
// heading, one row per box in Tab order (the words before the figure, the
// figure, the unit after it), then its notes and pictures. Read from the
// layout table and the results' words, never copied from them.

#include <string_view>
#include <vector>

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

// One box or button with the words the reader needs beside it.
struct ReadingRow {
  const ControlRow* control;  // an edit box or a button
  // The label before the figure, or nullptr; where no label of its own says
  // which of a group's boxes this is, the words instead ("mínimo").
  const ControlRow* words = nullptr;
  std::string_view wordsText = {};
  // The label of its unit after the figure, or nullptr; where that label
  // stands beside another box, or the group's heading gives the unit, the
  // unit's words instead ("litros semanais", "Kg").
  const ControlRow* unit = nullptr;
  std::string_view unitText = {};
};

struct ReadingPanel {
  const ControlRow* panel;
  const ControlRow* heading = nullptr;  // the label heading the panel, or nullptr
  std::vector<ReadingRow> rows;         // in Tab order
  // Labels and pictures read after the rows, in creation order: a note's
  // lines one after the other make its sentence.
  std::vector<const ControlRow*> notes;
  // Labels that join two boxes of a line into a sentence on the window
  // ("a", "por"): the rows say their words otherwise.
  std::vector<const ControlRow*> saidByTheRows;
};

struct ReadingOrder {
  std::vector<ReadingPanel> panels;
  // The pictures that stand among the boxes on the window (the plants
  // beside the dimensions), read after everything else so that the
  // figures come first; a note's picture stays with its note.
  std::vector<const ControlRow*> pictures;
};

// Form1's panels in reading order, every child of each in exactly one place
// (the glass table's labels are notes of Panel3; the page reads them by
// kGlassTable).
//
//   Panel4 -> heading Label17 "Capacidade do Filtro :",
//             rows {Label18, edtresul5, Label20}, {Label19, edtresul6, Label21}
//   Panel8 -> heading Label37, rows {"mínimo", edtresul10, "litros semanais"},
//             {"máximo", edtresul11, Label39}, said by the rows: Label38 "a"
ReadingOrder Form1ReadingOrder();

}  // namespace lagoral::layout
