#include "lagoral/ui/form1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "lagoral/errors.h"
#include "lagoral/ui/colours.h"
#include "lagoral/ui/error_display.h"
#include "lagoral/ui/form1_layout.h"
#include "lagoral/ui/outer_frame.h"
#include "lagoral/ui/result_box_writer.h"
#include "lagoral/ui/screen_reader_names.h"
#include "lagoral/ui/screen_reader_notice.h"
#include "lagoral/ui/screen_scaling.h"
#include "lagoral/ui/window_font.h"

namespace lagoral::ui {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* CreateControl(const ControlRow& row, const QFont& font, QWidget* parent) {
  const QString text = Utf8(row.text);
  switch (row.kind) {
    case ControlKind::Panel: return new TPanel(parent);
    case ControlKind::Label:
      return new TLabel(text, row.colour, font, row.style, row.fontColour, parent);
    case ControlKind::Edit: {
      auto* edit = new TEdit(parent);
      edit->setText(text);
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Base, ColourOf(row.colour, palette));
      palette.setColor(QPalette::Text, ColourOf(row.fontColour, palette));
      edit->setPalette(palette);
      return edit;
    }
    case ControlKind::Button: return new TButton(text, parent);
    case ControlKind::Image:
      return new TImage(QImage(QStringLiteral(":/pictures/%1.bmp").arg(Utf8(row.name))), parent);
  }
  return nullptr;
}

}  // namespace

ScreenResolution PrimaryScreenResolution() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {static_cast<int>(std::lround(screen->logicalDotsPerInch())), screen->devicePixelRatio()};
}

TForm1::TForm1(ScreenResolution screen, QWidget* parent) : QScrollArea(parent) {
  InstallScreenReaderInterfaces();
  const FormProperties& form = Form1Properties();
  setObjectName(Utf8(form.name));
  setWindowTitle(Utf8(form.caption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // The client area fills the window but never shrinks below its controls.
  setWidgetResizable(true);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);

  const QPalette::ColorRole face = PaletteRoleOf(form.colour).value_or(QPalette::Button);
  setBackgroundRole(face);
  viewport()->setBackgroundRole(face);
  auto* client = new QWidget;
  client->setBackgroundRole(face);
  client->setAutoFillBackground(true);

  const int characterHeight =
      -ScaledFontHeight(form.fontHeight, screen.pixelsPerInch, form.designPixelsPerInch);
  const auto [font, zeroHeight] =
      ChooseWindowFont(characterHeight, screen.devicePixelRatio, form.designZeroHeight);
  setFont(font);
  client->setFont(font);

  std::map<std::string_view, QWidget*> byName{{form.name, client}};
  QRect extent;
  for (const ControlRow& row : Form1Controls()) {
    QWidget* parentWidget = byName.at(row.parent);
    QWidget* control = CreateControl(row, font, parentWidget);
    control->setObjectName(Utf8(row.name));
    QRect place = ScaledRect(QRect(row.left, row.top, row.width, row.height), zeroHeight,
                             form.designZeroHeight);
    if (row.kind == ControlKind::Edit) place.setHeight(zeroHeight + 8);
    control->setGeometry(place);
    if (parentWidget == client) extent |= place;
    byName.emplace(row.name, control);
  }
  client->setMinimumSize(extent.x() + extent.width(), extent.y() + extent.height());
  setWidget(client);

  // Windowed controls (panels, edit boxes, buttons) lie above the labels and
  // pictures of the same parent, and above earlier windowed siblings.
  for (const ControlRow& row : Form1Controls()) {
    if (row.kind != ControlKind::Label && row.kind != ControlKind::Image) {
      byName.at(row.name)->raise();
    }
  }

  // Tab order: depth first, each parent's windowed children by their tab order,
  // a panel's own children right after the panel's place.
  std::vector<QWidget*> chain;
  auto visit = [&](auto&& self, std::string_view parent) -> void {
    std::vector<const ControlRow*> children;
    for (const ControlRow& row : Form1Controls()) {
      if (row.parent == parent && row.tabOrder >= 0) children.push_back(&row);
    }
    std::stable_sort(
        children.begin(), children.end(),
        [](const ControlRow* a, const ControlRow* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlRow* row : children) {
      if (row->kind == ControlKind::Panel) {
        self(self, row->name);
      } else {
        chain.push_back(byName.at(row->name));
      }
    }
  };
  visit(visit, form.name);
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

#define LAGORAL_CONTROL(kind, name, ...) \
  name = static_cast<ControlClass<ControlKind::kind>*>(byName.at(#name));
#include "lagoral/ui/form1_controls.inc"

  for (const ControlRow& row : Form1Controls()) {
    if (row.kind == ControlKind::Edit) {
      editBoxes_.emplace_back(row.name, static_cast<TEdit*>(byName.at(row.name)));
    }
    if (row.onClick) {
      // Commands run through the error display, so no error crosses Qt's frames.
      connect(static_cast<TButton*>(byName.at(row.name)), &QPushButton::clicked, this,
              [this, onClick = row.onClick] { RunCommand([&] { (this->*onClick)(); }); });
    }
  }

  NameForScreenReaders(*this);
  KeepOuterFrame(this, QRect(form.left, form.top, form.width, form.height));
}

TEdit* TForm1::EditBox(std::string_view name) const {
  for (const auto& [boxName, box] : editBoxes_) {
    if (boxName == name) return box;
  }
  return nullptr;
}

void TForm1::btncalcClick() {
  NotifyScreenReaders(this, QString());
  ResultBoxWriter writer(*this);
  RunCalculation(edt1->text().toStdString(), edt2->text().toStdString(), edt3->text().toStdString(),
                 writer);
  // Each box tells screen readers of its own change, but they speak only the
  // focused one's: this says that the run is complete.
  NotifyScreenReaders(
      this, QStringLiteral("Resultados calculados. Volume: %1 litros.").arg(edtresul1->text()));
}

void TForm1::btnlimparClick() {
  NotifyScreenReaders(this, QString());
  for (TEdit* box : {edt1, edt2, edt3}) box->clear();
  for (int number = 1; number <= 29; ++number)
    if (number != 18) EditBox("edtresul" + std::to_string(number))->clear();

  // The focus can go only to a shown, enabled box in a shown, enabled window.
  const auto usable = [](const QWidget* w) { return w->isVisible() && w->isEnabled(); };
  if (!usable(edt1) || !usable(Panel1) || (!isActiveWindow() && !usable(this)))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (!isActiveWindow()) activateWindow();
  edt1->setFocus(Qt::OtherFocusReason);
}

}  // namespace lagoral::ui
