#include "lagoral/layout/result_boxes.h"

#include <stdexcept>
#include <string>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/result_words.h"

namespace lagoral::layout {

std::vector<const ControlRow*> ResultBoxes() {
  std::vector<const ControlRow*> boxes;
  for (const ResultWords& words : Form1ResultWords()) boxes.push_back(FindControl(words.box));
  return boxes;
}

const ControlRow& ResultBox(std::string_view resultName) {
  if (FindResultWords(resultName) == nullptr)
    throw std::invalid_argument("no result box named " + std::string(resultName));
  return *FindControl(resultName);
}

std::array<const ControlRow*, 3> BoxesCalcularReads() {
  std::array<const ControlRow*, 3> boxes{};
  std::size_t found = 0;
  for (const ControlRow& row : kForm1Controls) {
    if (row.kind != ControlKind::Edit || FindResultWords(row.name) != nullptr) continue;
    // A fourth box that shows no result would be a fault of the table.
    if (found == boxes.size()) throw std::logic_error("more than three dimension boxes");
    boxes[found++] = &row;
  }
  if (found != boxes.size()) throw std::logic_error("fewer than three dimension boxes");
  return boxes;
}

std::vector<const ControlRow*> BoxesLimparEmpties() {
  const std::array<const ControlRow*, 3> dimensions = BoxesCalcularReads();
  std::vector<const ControlRow*> boxes(dimensions.begin(), dimensions.end());
  for (const ControlRow* box : ResultBoxes()) boxes.push_back(box);
  return boxes;
}

const ControlRow& BoxLimparFocuses() { return *BoxesCalcularReads().front(); }

std::vector<const ControlRow*> FocusNeeds(const ControlRow& box) {
  std::vector<const ControlRow*> needs{&box};
  // A panel placed inside itself (a fault of the table) would never end.
  for (const ControlRow* parent = FindControl(box.parent);
       parent != nullptr && needs.size() <= kForm1Controls.size();
       parent = FindControl(parent->parent))
    needs.push_back(parent);
  return needs;
}

}  // namespace lagoral::layout
