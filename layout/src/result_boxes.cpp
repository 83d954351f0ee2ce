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

std::vector<const ControlRow*> BoxesLimparEmpties() {
  std::vector<const ControlRow*> boxes;
  for (const ControlRow& row : kForm1Controls)
    if (row.kind == ControlKind::Edit && FindResultWords(row.name) == nullptr)
      boxes.push_back(&row);
  for (const ControlRow* box : ResultBoxes()) boxes.push_back(box);
  return boxes;
}

}  // namespace lagoral::layout
