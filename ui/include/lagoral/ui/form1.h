#pragma once
// The main window, Form1, built from the layout table
// (lagoral/layout/form1_controls.h): one field per control under the control's
// name, each control's objectName its name. Controls sit in absolute places on
// a client area inside a scroll area, so nothing moves or grows with the window
// and scroll bars appear when the window is smaller than its controls.

#include <QScrollArea>
#include <map>
#include <string_view>

#include "lagoral/ui/button.h"
#include "lagoral/ui/edit.h"
#include "lagoral/ui/label.h"
#include "lagoral/ui/panel.h"
#include "lagoral/ui/picture.h"

namespace lagoral::ui {

// The screen the window is laid out for. The window is drawn in device
// pixels; its layout follows the real resolution, pixelsPerInch times
// devicePixelRatio.
struct ScreenResolution {
  int pixelsPerInch = 96;      // logical resolution
  qreal devicePixelRatio = 1;  // the desktop's scale on top of it
};

// The primary screen's (see device_pixels.h).
ScreenResolution PrimaryScreenResolution();

class TForm1 : public QScrollArea {
  Q_OBJECT

public:
  explicit TForm1(ScreenResolution screen = PrimaryScreenResolution(), QWidget* parent = nullptr);

  // One of the 31 edit boxes (edt1 to edt3, edtresul1 to edtresul29) by name;
  // nullptr for any other name.
  TEdit* editBox(std::string_view name) const;

  // The area the controls are placed on: the parent of Panel1 to Panel19 and
  // Button1.
  QWidget* clientArea() const { return widget(); }

  // The controls, one field each under its name (form1_fields.h), in the
  // table's creation order; each is set once the window is built.
#define LAGORAL_FORM1_FIELD(Class, name) Class* name{};
#include "lagoral/ui/form1_fields.h"
#undef LAGORAL_FORM1_FIELD

public slots:
  // "Calcular" and "Limpar", on this window's controls (form1_commands.h);
  // an error goes to the error display once the command has ended.
  void btncalcClick();
  void btnlimparClick();

private:
  // The steps of building the window, in the order the constructor takes them.
  void setUpFrame();
  void createControls(ScreenResolution screen);
  void stackControls();
  void chainTabOrder();
  void bindFields();
  void bindCommands();
  void nameForScreenReaders();
  void placeWindow();

  // Every control by name, and the client area under the window's own name.
  std::map<std::string_view, QObject*> controls_;
};

}  // namespace lagoral::ui
