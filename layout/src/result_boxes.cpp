#include "lagoral/layout/result_boxes.h"

#include <algorithm>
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
  // By the boxes' numbers (edtresul1, edtresul2, ...), not the order the run
  // writes them in: the number ends the name.
  std::vector<const ControlRow*> results = ResultBoxes();
  const auto number = [](const ControlRow* box) {
    const std::string_view name = box->name;
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    return std::stoi(std::string(name.substr(digits)));
  };
  std::stable_sort(results.begin(), results.end(),
                   [&](const ControlRow* a, const ControlRow* b) { return number(a) < number(b); });
  boxes.insert(boxes.end(), results.begin(), results.end());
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
