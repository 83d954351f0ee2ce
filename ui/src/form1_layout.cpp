/*
 * Holds the fixed design data of Form1 as compile-time tables: one record of window properties and
 * one row per control. The rows come from including form1_controls.inc inside the array's
 * initializer, where each LAGORAL_CONTROL entry expands to a ControlRow and its comma, so entries
 * there need no separators and their order is the order of the rows.
 */
#include "lagoral/ui/form1_layout.h"

#include "lagoral/ui/form1.h"

namespace lagoral::ui {
namespace {

// The author's address is not known; a reserved documentation domain stands in.
constexpr FormProperties kForm1{
    .name = "Form1",
    .caption = "Lagoral 1.0        Por Orvandel      Jul/2002            orvandel@example.com",
    .left = 61,
    .top = -12,
    .width = 693,
    .height = 560,
    .colour = Colour::clBtnFace,
    .fontFace = "MS Sans Serif",
    .fontHeight = -11,
    .designPixelsPerInch = 96,
    .designZeroHeight = 13,
};

// clang-format off
#define LAGORAL_CONTROL(kind, name, parent, left, top, width, height, colour, style, fontColour, \
                        tab, onClick, text)                                                     \
  ControlRow{ControlKind::kind, #name, #parent, left,     top,  width,  height, Colour::colour, \
              FontStyle::style,  Colour::fontColour, tab, onClick, text},
// clang-format on

constexpr ControlRow kForm1Controls[] = {
#include "lagoral/ui/form1_controls.inc"
};

}  // namespace

const FormProperties& Form1Properties() { return kForm1; }

// The span views a static array, so it stays valid after the call.
std::span<const ControlRow> Form1Controls() { return kForm1Controls; }

}  // namespace lagoral::ui
