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

  // The controls, in the table's creation order; each is set once the window
  // is built.

  // Panel4: filter capacity
  TPanel* Panel4{};
  TLabel *Label17{}, *Label18{}, *Label19{}, *Label20{}, *Label21{};
  TEdit *edtresul5{}, *edtresul6{};

  // Button1, under Panel2
  TButton* Button1{};

  // Panel1: dimensions, the two commands, volume and surface
  TPanel* Panel1{};
  TLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{}, *Label8{};
  TLabel *Label9{}, *Label10{}, *Label11{};
  TImage* Image1{};
  TLabel *Label92{}, *Label93{};
  TEdit *edt1{}, *edt2{}, *edt3{};
  TButton* btncalc{};
  TEdit *edtresul1{}, *edtresul2{};
  TButton* btnlimpar{};
  TEdit* edtresul17{};

  // Panel2: fish stocking
  TPanel* Panel2{};
  TLabel *Label12{}, *Label13{}, *Label14{}, *Label15{}, *Label16{};
  TEdit *edtresul3{}, *edtresul4{};

  // Panel3: glass thickness table
  TPanel* Panel3{};
  TLabel *Label43{}, *Label44{}, *Label45{}, *Label46{}, *Label47{}, *Label48{}, *Label49{};
  TLabel *Label50{}, *Label51{}, *Label52{}, *Label53{}, *Label54{}, *Label55{}, *Label58{};
  TLabel *Label56{}, *Label57{}, *Label59{}, *Label60{}, *Label61{}, *Label62{}, *Label64{};
  TLabel *Label65{}, *Label66{}, *Label63{}, *Label67{}, *Label68{}, *Label69{}, *Label70{};
  TLabel *Label72{}, *Label73{}, *Label71{}, *Label74{}, *Label75{}, *Label76{}, *Label77{};
  TLabel *Label78{}, *Label79{}, *Label80{}, *Label81{}, *Label82{}, *Label83{}, *Label84{};
  TLabel *Label85{}, *Label86{}, *Label87{}, *Label88{};

  // Panel5: heaters
  TPanel* Panel5{};
  TLabel *Label22{}, *Label23{}, *Label24{}, *Label25{}, *Label26{};
  TEdit *edtresul7{}, *edtresul8{};

  // Panel6: bottom gravel
  TPanel* Panel6{};
  TLabel *Label27{}, *Label28{}, *Label29{};
  TEdit* edtresul9{};

  // Panel7: fluorescent lighting for live plants
  TPanel* Panel7{};
  TLabel *Label30{}, *Label31{}, *Label32{}, *Label33{}, *Label34{}, *Label35{}, *Label36{};
  TLabel *Label124{}, *Label125{}, *Label126{};
  TEdit *edtresul12{}, *edtresul13{}, *edtresul14{};

  // Panel8: partial water changes
  TPanel* Panel8{};
  TLabel *Label37{}, *Label38{}, *Label39{};
  TEdit *edtresul10{}, *edtresul11{};

  // Panel10: kinds of gravel
  TPanel* Panel10{};
  TLabel *Label89{}, *Label90{}, *Label91{};
  TEdit *edtresul15{}, *edtresul16{};

  // Panel11: CO2
  TPanel* Panel11{};
  TLabel *Label94{}, *Label95{};
  TEdit* edtresul19{};

  // Panel9: catfish
  TPanel* Panel9{};
  TLabel *Label40{}, *Label41{}, *Label42{};
  TEdit *edtresul20{}, *edtresul21{};

  // Panel12: closing note
  TPanel* Panel12{};
  TLabel *Label96{}, *Label97{};

  // Panel13: turtle facts and turtle picture
  TPanel* Panel13{};
  TLabel *Label98{}, *Label103{}, *Label104{}, *Label105{};
  TImage* Image2{};
  TLabel *Label106{}, *Label107{}, *Label108{}, *Label109{}, *Label110{};

  // Panel14: plants
  TPanel* Panel14{};
  TLabel *Label99{}, *Label100{}, *Label101{}, *Label102{};
  TEdit* edtresul22{};

  // Panel15: heading of the turtle column
  TPanel* Panel15{};
  TLabel* Label111{};

  // Panel16: heater for a turtle tank
  TPanel* Panel16{};
  TLabel *Label112{}, *Label113{}, *Label114{};
  TEdit* edtresul25{};

  // Panel17: turtle stocking
  TPanel* Panel17{};
  TLabel *Label117{}, *Label118{}, *Label131{}, *Label115{}, *Label116{};
  TEdit *edtresul24{}, *edtresul29{}, *edtresul28{};

  // Panel18: terrarium size
  TPanel* Panel18{};
  TLabel *Label119{}, *Label120{}, *Label121{}, *Label127{}, *Label128{}, *Label129{}, *Label130{};
  TEdit *edtresul23{}, *edtresul26{}, *edtresul27{};

  // Panel19: note on lamps
  TPanel* Panel19{};
  TLabel *Label122{}, *Label123{};

public slots:
  // "Calcular".
  void btncalcClick();
  // "Limpar".
  void btnlimparClick();

private:
  class ResultBoxes;

  // Tells screen readers, after the error box of a failed "Calcular", that
  // the run stopped (layout::kStoppedNotice).
  void calculationStopped();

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
