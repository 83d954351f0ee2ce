/*
 * Flattens a form's tree of controls into one tab order and walks that order as a ring. The chain
 * holds pointers into the caller's rows, so the rows must outlive it. The walking functions work
 * on indices alone and use the chain's length to mean "no stop".
 */
#include "lagoral/layout/tab_chain.h"

#include <algorithm>
#include <stdexcept>

#include "lagoral/layout/form1_controls.h"

namespace lagoral::layout {
namespace {

void AppendStops(std::span<const ControlRow> rows, std::string_view parent,
                 std::vector<const ControlRow*>& chain, int depth) {
  // A panel placed inside itself (a fault of the table) would never end.
  if (depth > static_cast<int>(rows.size())) return;
  std::vector<const ControlRow*> children;
  for (const ControlRow& row : rows)
    if (row.parent == parent && IsWindowed(row)) children.push_back(&row);
  // Equal tab orders keep their table order, which a plain sort would not promise.
  std::stable_sort(children.begin(), children.end(), [](const ControlRow* a, const ControlRow* b) {
    return a->tabOrder < b->tabOrder;
  });
  for (const ControlRow* row : children) {
    // A panel is never a stop itself; its children take its place in the chain, ordered among
    // themselves.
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

std::size_t NextTabStop(std::size_t count, std::size_t from, bool backwards,
                        const std::function<bool(std::size_t)>& canTakeFocus) {
  // From nowhere, the first step lands on the first (last) stop.
  const std::size_t start = from < count ? from : backwards ? 0 : count - 1;
  // Counting up to count brings the walk back to its start, so a lone stop can be found again.
  // With count 0 the loop never runs and the wrapped count - 1 goes unused.
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t at = backwards ? (start + count - step) % count : (start + step) % count;
    if (canTakeFocus(at)) return at;
  }
  return count;
}

std::size_t FirstTabStop(std::size_t count, const std::function<bool(std::size_t)>& canTakeFocus) {
  // An index equal to count means "from nowhere", so the search begins at stop 0.
  return NextTabStop(count, count, false, canTakeFocus);
}

const ControlRow& Form1FirstStop() {
  const std::vector<const ControlRow*> chain = TabChain(kForm1Controls, kForm1.name);
  const std::size_t first = FirstTabStop(chain.size(), [](std::size_t) { return true; });
  // A window with no stop would be a fault of the table.
  if (first == chain.size()) throw std::logic_error("Form1 has no tab stop");
  return *chain[first];
}

std::array<TabWrap, 2> TabWraps(std::span<const ControlRow* const> chain) {
  if (chain.empty()) return {TabWrap{nullptr, nullptr, false}, TabWrap{nullptr, nullptr, true}};
  const auto any = [](std::size_t) { return true; };
  std::array<TabWrap, 2> wraps{};
  for (const bool backwards : {false, true}) {
    const std::size_t from = backwards ? 0 : chain.size() - 1;
    // The bool is the index: element 0 wraps from last to first, element 1 from first to last. A
    // single stop wraps to itself.
    wraps[backwards] = {chain[from], chain[NextTabStop(chain.size(), from, backwards, any)],
                        backwards};
  }
  return wraps;
}

}  // namespace lagoral::layout
