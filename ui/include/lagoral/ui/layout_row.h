#pragma once
// The vocabulary of the window's layout table: what one row says about one
// control, and what the window itself is.

#include <string_view>

namespace lagoral::ui {

class TForm1;

enum class ControlKind { Panel, Label, Edit, Button, Image };

// Colours by the names the layout uses. The cl... system colours follow the
// palette; the others are fixed RGB. clDefault is a blank cell: a panel's or
// button's own face, a label's parent colour.
enum class Colour {
  clDefault,
  clBtnFace,
  clWindowText,
  clHighlightText,
  cl3DLight,
  clInfoBk,
  clBtnHighlight,
  clBtnShadow,
  clAqua,
  clYellow,
  clNavy,
  clOlive,
  clBlack,
  clWhite,
};

enum class FontStyle { Regular, Bold };

struct ControlRow {
  ControlKind kind;
  std::string_view name;
  std::string_view parent;  // "Form1" or a panel's name
  int left, top, width, height;
  Colour colour;
  FontStyle style;
  Colour fontColour;
  int tabOrder;  // among the windowed children of the parent; -1: none
  void (TForm1::*onClick)();
  std::string_view text;  // UTF-8
};

struct FormProperties {
  std::string_view name;
  std::string_view caption;      // UTF-8
  int left, top, width, height;  // outer rectangle, frame included
  Colour colour;
  std::string_view fontFace;
  int fontHeight;  // negative: character height in pixels at the design resolution
  int designPixelsPerInch;
  int designZeroHeight;  // height of the text "0" in the window font at that resolution
};

}  // namespace lagoral::ui
