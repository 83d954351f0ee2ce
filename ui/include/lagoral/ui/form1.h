#pragma once
// The main window, Form1. It is built in one step from the layout table
// (form1_controls.inc): one field per control under the control's name, each
// control's objectName its name. Controls sit in absolute places on a client
// area inside a scroll area, so nothing moves or grows with the window and
// scroll bars appear when the window is smaller than its controls.

#include <QScrollArea>
#include <string_view>
#include <utility>
#include <vector>

#include "lagoral/ui/button.h"
#include "lagoral/ui/edit.h"
#include "lagoral/ui/label.h"
#include "lagoral/ui/layout_row.h"
#include "lagoral/ui/panel.h"
#include "lagoral/ui/picture.h"

namespace lagoral::ui {

// clang-format off
template <ControlKind> struct ControlClassOf;
template <> struct ControlClassOf<ControlKind::Panel> { using type = TPanel; };
template <> struct ControlClassOf<ControlKind::Label> { using type = TLabel; };
template <> struct ControlClassOf<ControlKind::Edit> { using type = TEdit; };
template <> struct ControlClassOf<ControlKind::Button> { using type = TButton; };
template <> struct ControlClassOf<ControlKind::Image> { using type = TImage; };
template <ControlKind K> using ControlClass = typename ControlClassOf<K>::type;
// clang-format on

// The screen the window is laid out for.
struct ScreenResolution {
  int pixelsPerInch = 96;      // logical resolution
  qreal devicePixelRatio = 1;  // device pixels per layout pixel
};

// The primary screen's.
ScreenResolution PrimaryScreenResolution();

class TForm1 : public QScrollArea {
  Q_OBJECT

public:
  explicit TForm1(ScreenResolution screen = PrimaryScreenResolution(), QWidget* parent = nullptr);

  // One of the 31 edit boxes (edt1 to edt3, edtresul1 to edtresul29) by name;
  // nullptr for any other name.
  TEdit* EditBox(std::string_view name) const;

  // The area the controls are placed on: the parent of Panel1 to Panel19 and
  // Button1.
  QWidget* ClientArea() const { return widget(); }

#define LAGORAL_CONTROL(kind, name, ...) ControlClass<ControlKind::kind>* name = nullptr;
#include "lagoral/ui/form1_controls.inc"

public slots:
  // "Calcular".
  void btncalcClick();
  // "Limpar".
  void btnlimparClick();

private:
  std::vector<std::pair<std::string_view, TEdit*>> editBoxes_;
};

}  // namespace lagoral::ui
