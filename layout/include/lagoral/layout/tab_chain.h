#pragma once
// The order in which Tab visits a window's controls, and how Tab and
// Shift+Tab go round it.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "lagoral/layout/control_row.h"

namespace lagoral::layout {

// The stops Tab visits, first to last: depth first from the window called
// form, each parent's windowed children by their tab order (equal orders in
// table order), and in a panel's place the panel's own stops. Panels are not
// stops; labels and pictures (tab order -1) are never visited.
//
//   Form1: Panel1 (tab 1) holding edt1 (tab 0), and Button1 (tab 0)
//     -> Button1, edt1
std::vector<const ControlRow*> TabChain(std::span<const ControlRow> rows, std::string_view form);

// The stop Tab (backwards: Shift+Tab) moves the focus to from stop `from` of
// a chain of `count` stops: the next (previous) one that can take the focus
// now, going round past the last (first). From `count`, where no stop has the
// focus, Tab goes to the first that can take it and Shift+Tab to the last.
// `count` where none can.
//   any stop can:            NextTabStop(4, 3, false) -> 0;  (4, 0, true) -> 3
//   stop 0 cannot:           NextTabStop(4, 3, false) -> 1
//   no stop has the focus:   NextTabStop(4, 4, false) -> 0;  (4, 4, true) -> 3
std::size_t NextTabStop(std::size_t count, std::size_t from, bool backwards,
                        const std::function<bool(std::size_t)>& canTakeFocus);

// The stop that holds the focus as the window opens: the first of a chain
// of `count` stops that can take the focus now, as Tab from no stop finds
// it; `count` where none can. Every front end asks this, with its own test
// of a stop.
//   any stop can:   FirstTabStop(4, any) -> 0
//   stop 0 cannot:  FirstTabStop(4, ...) -> 1
std::size_t FirstTabStop(std::size_t count, const std::function<bool(std::size_t)>& canTakeFocus);

// The first stop of Form1's chain as the table lays it out, where every stop
// can take the focus: the hidden Button1. What a front end needs of it
// before any control is shown: the page's focus as it opens, what screen
// readers are told of it.
const ControlRow& Form1FirstStop();

// Where Tab and Shift+Tab go round a chain whose every stop can take the
// focus: forwards from the last stop to the first, backwards from the first
// to the last. For a front end whose own Tab stops at the chain's ends (a
// web page's goes on into the browser). Both null for an empty chain.
struct TabWrap {
  const ControlRow* from;
  const ControlRow* to;
  bool backwards;
};
std::array<TabWrap, 2> TabWraps(std::span<const ControlRow* const> chain);

}  // namespace lagoral::layout
