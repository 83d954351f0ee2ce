#include "lagoral/layout/reading_order.h"

#include <algorithm>
#include <span>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/result_words.h"

namespace lagoral::layout {
namespace {

std::vector<const ControlRow*> ChildrenOf(std::string_view parent) {
  std::vector<const ControlRow*> children;
  for (const ControlRow& row : kForm1Controls)
    if (row.parent == parent) children.push_back(&row);
  return children;
}

std::vector<const ControlRow*> InTabOrder(std::vector<const ControlRow*> controls) {
  std::erase_if(controls, [](const ControlRow* row) { return !IsWindowed(*row); });
  std::stable_sort(controls.begin(), controls.end(), [](const ControlRow* a, const ControlRow* b) {
    return a->tabOrder < b->tabOrder;
  });
  return controls;
}

// A label stands on a box's line where its middle is within the box's height.
bool OnTheLineOf(const ControlRow& label, const ControlRow& box) {
  const int middle2 = 2 * label.place.top + label.place.height;
  return middle2 >= 2 * box.place.top && middle2 <= 2 * (box.place.top + box.place.height);
}

// How many results name the label as their row (or as their unit).
int NamedAsRow(std::string_view label) {
  const std::span<const ResultWords> all = Form1ResultWords();
  return static_cast<int>(
      std::count_if(all.begin(), all.end(), [&](const ResultWords& w) { return w.row == label; }));
}

// The box nearest to the left of a label on its line, of the given boxes.
const ControlRow* BoxBefore(const ControlRow& label, std::span<const ControlRow* const> boxes) {
  const ControlRow* nearest = nullptr;
  for (const ControlRow* box : boxes) {
    if (!OnTheLineOf(label, *box)) continue;
    const int right = box->place.left + box->place.width;
    if (right <= label.place.left &&
        (!nearest || right > nearest->place.left + nearest->place.width))
      nearest = box;
  }
  return nearest;
}

// The label on a box's line nearest before it (words) or after it (unit), of
// the given labels: for boxes that are not results, the window's line is
// their words.
const ControlRow* LabelBeside(const ControlRow& box, std::span<const ControlRow* const> labels,
                              bool after) {
  const ControlRow* nearest = nullptr;
  for (const ControlRow* label : labels) {
    if (!OnTheLineOf(*label, box)) continue;
    const int gap = after ? label->place.left - (box.place.left + box.place.width)
                          : box.place.left - (label->place.left + label->place.width);
    if (gap < 0) continue;
    const int nearestGap = !nearest ? 0
                           : after  ? nearest->place.left - (box.place.left + box.place.width)
                                    : box.place.left - (nearest->place.left + nearest->place.width);
    if (!nearest || gap < nearestGap) nearest = label;
  }
  return nearest;
}

const ControlRow* LabelIn(std::string_view name, std::string_view panel) {
  if (name.empty()) return nullptr;
  const ControlRow* row = FindControl(name);
  return row && row->parent == panel && row->kind == ControlKind::Label ? row : nullptr;
}

ReadingRow RowFor(const ControlRow& control, const std::vector<const ControlRow*>& labels,
                  const std::vector<const ControlRow*>& boxes) {
  ReadingRow row{&control};
  if (control.kind != ControlKind::Edit) return row;
  const ResultWords* words = FindResultWords(control.name);
  if (!words) {
    row.words = LabelBeside(control, labels, false);
    row.unit = LabelBeside(control, labels, true);
    return row;
  }
  // A row label two boxes share ("Ou") says neither one's words.
  if (const ControlRow* label = LabelIn(words->row, control.parent);
      label && NamedAsRow(label->name) == 1)
    row.words = label;
  else
    row.wordsText = words->part;
  // A unit two boxes share shows beside the last of them; the other says it.
  if (const ControlRow* label = LabelIn(words->unit, control.parent)) {
    if (BoxBefore(*label, boxes) == &control)
      row.unit = label;
    else
      row.unitText = LabelWords(label->text);
  } else {
    row.unitText = words->unitInHeading;
  }
  return row;
}

const ControlRow* HeadingOf(std::string_view panel, const std::vector<const ControlRow*>& labels) {
  for (const ResultWords& words : Form1ResultWords()) {
    if (const ControlRow* label = LabelIn(words.group, panel)) return label;
    if (const ControlRow* label = LabelIn(words.section, panel)) return label;
  }
  // Without results: a bold label on the panel's top line.
  const ControlRow* top = nullptr;
  for (const ControlRow* label : labels)
    if (!top || label->place.top < top->place.top) top = label;
  return top && top->fontStyle == FontStyle::Bold ? top : nullptr;
}

ReadingPanel ReadPanel(const ControlRow& panel, std::vector<const ControlRow*>& lastPictures) {
  const std::vector<const ControlRow*> children = ChildrenOf(panel.name);
  std::vector<const ControlRow*> labels, pictures, boxes;
  for (const ControlRow* child : children) {
    if (child->kind == ControlKind::Label) labels.push_back(child);
    if (child->kind == ControlKind::Image) pictures.push_back(child);
    if (child->kind == ControlKind::Edit) boxes.push_back(child);
  }

  ReadingPanel reading{&panel, HeadingOf(panel.name, labels), {}, {}, {}};
  std::vector<const ControlRow*> used{reading.heading};
  for (const ControlRow* control : InTabOrder(children)) {
    reading.rows.push_back(RowFor(*control, labels, boxes));
    used.push_back(reading.rows.back().words);
    used.push_back(reading.rows.back().unit);
  }
  const auto isUsed = [&](const ControlRow* label) {
    return std::find(used.begin(), used.end(), label) != used.end();
  };
  for (const ControlRow* label : labels) {
    if (isUsed(label)) continue;
    // Joining words: right after a result box on its line, or a row label
    // two boxes share.
    const ControlRow* before = BoxBefore(*label, boxes);
    const bool joins = (before && FindResultWords(before->name) &&
                        std::none_of(labels.begin(), labels.end(),
                                     [&](const ControlRow* other) {
                                       return other != label && OnTheLineOf(*other, *before) &&
                                              other->place.left > before->place.left &&
                                              other->place.left < label->place.left;
                                     })) ||
                       NamedAsRow(label->name) > 1;
    (joins ? reading.saidByTheRows : reading.notes).push_back(label);
  }
  std::vector<const ControlRow*>& read = reading.rows.empty() ? reading.notes : lastPictures;
  read.insert(read.end(), pictures.begin(), pictures.end());
  return reading;
}

// Panels that hold boxes, or head a column of them, come first.
bool HoldsResults(const ControlRow& panel) {
  for (const ControlRow* child : ChildrenOf(panel.name))
    if (IsWindowed(*child)) return true;
  const std::span<const ResultWords> all = Form1ResultWords();
  return std::any_of(all.begin(), all.end(), [&](const ResultWords& w) {
    return LabelIn(w.section, panel.name) != nullptr;
  });
}

}  // namespace

ReadingOrder Form1ReadingOrder() {
  std::vector<const ControlRow*> panels = InTabOrder(ChildrenOf(kForm1.name));
  std::erase_if(panels, [](const ControlRow* row) { return row->kind != ControlKind::Panel; });
  std::stable_partition(panels.begin(), panels.end(),
                        [](const ControlRow* panel) { return HoldsResults(*panel); });
  ReadingOrder order;
  for (const ControlRow* panel : panels) order.panels.push_back(ReadPanel(*panel, order.pictures));
  return order;
}

}  // namespace lagoral::layout
