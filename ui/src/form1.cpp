#include "lagoral/ui/form1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lagoral/layout/commands.h"
#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/screen_scaling.h"
#include "lagoral/layout/tab_chain.h"
#include "lagoral/ui/bitmap_files.h"
#include "lagoral/ui/colours.h"
#include "lagoral/ui/device_pixels.h"
#include "lagoral/ui/form1_commands.h"
#include "lagoral/ui/outer_frame.h"
#include "lagoral/ui/screen_reader_names.h"
#include "lagoral/ui/window_font.h"

namespace lagoral::ui {

using layout::ControlKind;
using layout::ControlRow;
using layout::kForm1;
using layout::kForm1Controls;

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QObject* CreateControl(const ControlRow& row, const QFont& font, QWidget* parent) {
  const QString text = Utf8(row.text);
  switch (row.kind) {
    case ControlKind::Panel: return new TPanel(parent);
    case ControlKind::Label:
      return new TLabel(text, row.colour, font, row.fontStyle, row.fontColour, parent);
    case ControlKind::Edit: {
      auto* edit = new TEdit(parent);
      // Setting even an empty text lays the box out again and tells screen readers.
      if (!text.isEmpty()) edit->setText(text);
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Base, ColourOf(row.colour, palette));
      palette.setColor(QPalette::Text, ColourOf(row.fontColour, palette));
      edit->setPalette(palette);
      return edit;
    }
    case ControlKind::Button: return new TButton(text, parent);
    case ControlKind::Image:
      return new TImage(ReadBmpFile(QStringLiteral(":/pictures/%1.bmp").arg(Utf8(row.picture))),
                        parent);
  }
  return nullptr;
}

// TForm1's field for each control, in the table's creation order, from the
// list that declares them (form1_fields.h), and how to set it.
struct Field {
  std::string_view name;
  ControlKind kind;
  void (*bind)(TForm1& form, QObject* control);
};

template <typename Control>
constexpr ControlKind KindOf() {
  if constexpr (std::is_same_v<Control, TPanel>) return ControlKind::Panel;
  if constexpr (std::is_same_v<Control, TLabel>) return ControlKind::Label;
  if constexpr (std::is_same_v<Control, TEdit>) return ControlKind::Edit;
  if constexpr (std::is_same_v<Control, TButton>) return ControlKind::Button;
  if constexpr (std::is_same_v<Control, TImage>) return ControlKind::Image;
}

template <auto member>
constexpr Field FieldOf(std::string_view name) {
  using Control =
      std::remove_pointer_t<std::remove_reference_t<decltype(std::declval<TForm1&>().*member)>>;
  return {name, KindOf<Control>(),
          [](TForm1& form, QObject* control) { form.*member = static_cast<Control*>(control); }};
}

constexpr Field kFields[] = {
#define LAGORAL_FORM1_FIELD(Class, name) FieldOf<&TForm1::name>(#name),
#include "lagoral/ui/form1_fields.h"
#undef LAGORAL_FORM1_FIELD
};

constexpr bool FieldsFollowTheTable() {
  if (std::size(kFields) != kForm1Controls.size()) return false;
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    if (kFields[i].name != kForm1Controls[i].name || kFields[i].kind != kForm1Controls[i].kind)
      return false;
  }
  return true;
}
static_assert(FieldsFollowTheTable(), "TForm1's fields and the layout table differ");

// Labels are painted by their panel (TPanel); the client area paints none.
constexpr bool LabelsSitOnPanels() {
  for (const ControlRow& row : kForm1Controls) {
    if (row.kind == ControlKind::Label && row.parent == kForm1.name) return false;
  }
  return true;
}
static_assert(LabelsSitOnPanels(), "a label on the client area would not be painted");

// The widget a control of the table (or the client area) was made as.
QWidget* AsWidget(QObject* control) { return static_cast<QWidget*>(control); }

}  // namespace

ScreenResolution PrimaryScreenResolution() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {static_cast<int>(std::lround(screen->logicalDotsPerInch())), DesktopScale(screen)};
}

TForm1::TForm1(ScreenResolution screen, QWidget* parent) : QScrollArea(parent) {
  setUpFrame();
  createControls(screen);
  stackControls();
  chainTabOrder();
  bindFields();
  bindCommands();
  nameForScreenReaders();
  placeWindow();
}

// The window's own properties, and a client area that fills the window but
// never shrinks below its controls.
void TForm1::setUpFrame() {
  // Before the caption: a screen reader may ask for the window as soon as it
  // has one, and Qt keeps the first answer.
  InstallScreenReaderInterfaces(staticMetaObject);
  setObjectName(Utf8(kForm1.name));
  setWindowTitle(Utf8(kForm1.caption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);

  const QPalette::ColorRole face = PaletteRoleOf(kForm1.colour).value_or(QPalette::Button);
  setBackgroundRole(face);
  viewport()->setBackgroundRole(face);
  auto* client = new QWidget;
  client->setBackgroundRole(face);
  client->setAutoFillBackground(true);
  controls_.emplace(kForm1.name, client);
}

// Every control of the table, in creation order, in the window font scaled to
// the screen, at its place scaled by the font's "0". Edit boxes take the line
// height of the font asked for, which is the height of its "0".
void TForm1::createControls(ScreenResolution screen) {
  QWidget* client = AsWidget(controls_.at(kForm1.name));
  const int characterHeight =
      -layout::ScaledFontHeight(kForm1.fontHeight, screen.pixelsPerInch * screen.devicePixelRatio,
                                kForm1.designPixelsPerInch);
  // Where Qt still scales the window itself (a Wayland output whose scale
  // the program could not undo), the bitmap face, which has one strike,
  // would be drawn at that strike and spaced at Qt's scale; an outline face
  // scales whole.
  const QScreen* primary = QGuiApplication::primaryScreen();
  const bool qtScales = primary && !qFuzzyCompare(primary->devicePixelRatio(), 1.0);
  const auto [font, zeroHeight] = ChooseWindowFont(
      qtScales ? QString() : Utf8(kForm1.fontFace), characterHeight,
      [](const QFont& candidate, int zero) {
        return EveryLabelFits(kForm1Controls, candidate, zero, kForm1.designZeroHeight);
      });
  setFont(font);
  client->setFont(font);
  // An edit box lays out its empty text in the application's font as it is
  // made, before it takes the window's. The window's font stands in while
  // the controls are made, so that starting loads no face that nothing shows.
  const QFont applicationFont = QGuiApplication::font();
  QGuiApplication::setFont(font);

  QRect extent;
  for (const ControlRow& row : kForm1Controls) {
    QWidget* parentWidget = AsWidget(controls_.at(row.parent));
    QObject* control = CreateControl(row, font, parentWidget);
    control->setObjectName(Utf8(row.name));
    const layout::Place p =
        layout::ScaledPlace(row, {zeroHeight, zeroHeight}, kForm1.designZeroHeight);
    const QRect place(p.left, p.top, p.width, p.height);
    if (row.kind == ControlKind::Label)
      static_cast<TLabel*>(control)->setGeometry(place);
    else
      AsWidget(control)->setGeometry(place);
    if (parentWidget == client) extent |= place;
    controls_.emplace(row.name, control);
  }
  QGuiApplication::setFont(applicationFont);
  client->setMinimumSize(extent.x() + extent.width(), extent.y() + extent.height());
  setWidget(client);
}

// Windowed controls (panels, edit boxes, buttons) lie above the labels and
// pictures of the same parent, and above earlier windowed siblings.
void TForm1::stackControls() {
  for (const ControlRow& row : kForm1Controls) {
    if (layout::IsWindowed(row)) AsWidget(controls_.at(row.name))->raise();
  }
}

// Tab walks the table's chain (layout::TabChain). Its first stop that can
// take the focus (layout::FirstTabStop), shown with the window and enabled,
// is the window's focus: it takes it when the window becomes active.
void TForm1::chainTabOrder() {
  const std::vector<const ControlRow*> chain = layout::TabChain(kForm1Controls, kForm1.name);
  const auto stop = [&](std::size_t i) { return AsWidget(controls_.at(chain[i]->name)); };
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(stop(i - 1), stop(i));
  const std::size_t first = layout::FirstTabStop(chain.size(), [&](std::size_t i) {
    return stop(i)->isVisibleTo(this) && stop(i)->isEnabled();
  });
  if (first < chain.size()) stop(first)->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::bindFields() {
  for (const Field& field : kFields) field.bind(*this, controls_.at(field.name));
}

// Each command runs through the error display (layout::RunCommand), so no
// error crosses Qt's frames.
void TForm1::bindCommands() {
  for (const ControlRow& row : kForm1Controls) {
    void (TForm1::*handler)() = nullptr;
    switch (row.command) {
      case layout::Command::None: continue;
      case layout::Command::Calcular: handler = &TForm1::btncalcClick; break;
      case layout::Command::Limpar: handler = &TForm1::btnlimparClick; break;
    }
    connect(static_cast<TButton*>(controls_.at(row.name)), &QPushButton::clicked, this, handler);
  }
}

void TForm1::nameForScreenReaders() { NameForScreenReaders(controls_); }

// The outer rectangle of the layout. Where the frame takes more than the
// classic frame it was drawn for, the client area still holds the window's
// own children at the layout's resolution.
void TForm1::placeWindow() {
  const layout::Place& outer = kForm1.outer;
  QRect children;
  for (const ControlRow& row : kForm1Controls) {
    if (row.parent == kForm1.name)
      children |= QRect(row.place.left, row.place.top, row.place.width, row.place.height);
  }
  KeepOuterFrame(this, QRect(outer.left, outer.top, outer.width, outer.height),
                 QSize(children.x() + children.width(), children.y() + children.height()));
}

TEdit* TForm1::editBox(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : qobject_cast<TEdit*>(found->second);
}

void TForm1::btncalcClick() {
  Form1Commands window(*this);
  layout::RunCommand(layout::Command::Calcular, window, RunOnCore);
}

void TForm1::btnlimparClick() {
  Form1Commands window(*this);
  layout::RunCommand(layout::Command::Limpar, window, RunOnCore);
}

}  // namespace lagoral::ui
