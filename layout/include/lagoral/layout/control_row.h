#pragma once
// The vocabulary of the window's layout table: what one row says about one
// control, and one row form per kind of control that fills in what every
// control of that kind shares, so that a row shows only what differs.
//
// Pure data: no toolkit. Every front end builds its window from these rows.

#include <string_view>

namespace lagoral::layout {

enum class ControlKind { Panel, Label, Edit, Button, Image };

// Colours by the names the layout uses. The cl... system colours follow the
// user's colour scheme; the others are fixed RGB. clDefault is a blank cell: a
// panel's or button's own face, a label's parent colour.
enum class Colour {
  clDefault,
  clBtnFace,
  clWindowText,
  clHighlightText,
  cl3DLight,
  clInfoBk,
  clAqua,
  clYellow,
  clNavy,
  clOlive,
  clBlack,
  clWhite,
};

// Bold is the window font's face and height in its bold weight.
enum class FontStyle { Regular, Bold };

// What pressing a button does; the front end binds each command to its own
// handler ("Calcular": btncalcClick, "Limpar": btnlimparClick).
enum class Command { None, Calcular, Limpar };

// A rectangle inside the parent, in pixels at the design resolution.
struct Place {
  int left, top, width, height;
  bool operator==(const Place&) const = default;
};

// A control's place among the windowed children (panels, edit boxes, buttons)
// of its parent when Tab walks the window.
struct TabOrder {
  int value;
};

struct ControlRow {
  ControlKind kind;
  std::string_view name;    // the control's name, e.g. "Label17", "edt1"
  std::string_view parent;  // "Form1" or a panel's name
  Place place;
  std::string_view text = {};  // caption of a label or button; UTF-8, spaces exact
  Colour colour = Colour::clDefault;
  FontStyle fontStyle = FontStyle::Regular;
  Colour fontColour = Colour::clWindowText;
  int tabOrder = -1;  // -1: not windowed (labels, pictures)
  Command command = Command::None;
  std::string_view picture = {};  // a picture's bitmap: the resource resources/<picture>.bmp
};

// A control with a window of its own (a panel, an edit box, a button): it
// takes part in the Tab order and stacks above its parent's labels and
// pictures, which are painted on the parent. Decided here only.
constexpr bool IsWindowed(const ControlRow& row) { return row.tabOrder >= 0; }

// The row forms. Panels show no text and have the button face.
constexpr ControlRow Panel(std::string_view name, std::string_view parent, Place place,
                           TabOrder tab) {
  return {.kind = ControlKind::Panel,
          .name = name,
          .parent = parent,
          .place = place,
          .tabOrder = tab.value};
}

// Labels are filled with their colour (the parent's by default) and drawn in
// the window font unless a style and font colour are given.
constexpr ControlRow Label(std::string_view name, std::string_view parent, Place place,
                           std::string_view text, Colour colour = Colour::clDefault,
                           FontStyle style = FontStyle::Regular,
                           Colour fontColour = Colour::clWindowText) {
  return {.kind = ControlKind::Label,
          .name = name,
          .parent = parent,
          .place = place,
          .text = text,
          .colour = colour,
          .fontStyle = style,
          .fontColour = fontColour};
}

// Edit boxes start empty; their height is the window font's line height plus 8.
constexpr ControlRow Edit(std::string_view name, std::string_view parent, Place place,
                          Colour colour, TabOrder tab) {
  return {.kind = ControlKind::Edit,
          .name = name,
          .parent = parent,
          .place = place,
          .colour = colour,
          .tabOrder = tab.value};
}

constexpr ControlRow Button(std::string_view name, std::string_view parent, Place place,
                            std::string_view caption, TabOrder tab,
                            Command command = Command::None) {
  return {.kind = ControlKind::Button,
          .name = name,
          .parent = parent,
          .place = place,
          .text = caption,
          .tabOrder = tab.value,
          .command = command};
}

// Pictures show their bitmap at natural size from the top-left corner, cut off
// at their edges.
constexpr ControlRow Image(std::string_view name, std::string_view parent, Place place,
                           std::string_view picture) {
  return {.kind = ControlKind::Image,
          .name = name,
          .parent = parent,
          .place = place,
          .picture = picture};
}

}  // namespace lagoral::layout
