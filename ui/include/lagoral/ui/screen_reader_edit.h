#pragma once
// What screen readers get of an edit box: its text, caret and selection, and
// its text as one run of attributes. Qt's own interface for line edits ends
// each run where it starts, and Orca, which reads a line run by run, drops
// the last character of every figure ("72" read as "7").

class QAccessibleInterface;

namespace lagoral::ui {

class TEdit;

// A new interface for box, for Qt's accessibility factory.
QAccessibleInterface* NewEditBoxInterface(TEdit* box);

}  // namespace lagoral::ui
