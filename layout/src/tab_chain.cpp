#include "lagoral/layout/tab_chain.h"

#include <algorithm>

namespace lagoral::layout {
namespace {

void AppendStops(std::span<const ControlRow> rows, std::string_view parent,
                 std::vector<const ControlRow*>& chain, int depth) {
  // A panel placed inside itself (a fault of the table) would never end.
  if (depth > static_cast<int>(rows.size())) return;
  std::vector<const ControlRow*> children;
  for (const ControlRow& row : rows)
    if (row.parent == parent && row.tabOrder >= 0) children.push_back(&row);
  std::stable_sort(children.begin(), children.end(), [](const ControlRow* a, const ControlRow* b) {
    return a->tabOrder < b->tabOrder;
  });
  for (const ControlRow* row : children) {
    if (row->kind == ControlKind::Panel)
      AppendStops(rows, row->name, chain, depth + 1);
    else
      chain.push_back(row);
  }
}

}  // namespace

std::vector<const ControlRow*> TabChain(std::span<const ControlRow> rows, std::string_view form) {
  std::vector<const ControlRow*> chain;
  AppendStops(rows, form, chain, 0);
  return chain;
}

}  // namespace lagoral::layout
