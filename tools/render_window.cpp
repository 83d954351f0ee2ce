// Renders the main window to a PNG without a display, as it looks when it opens
// (client area, no frame).
//
//   lagoral-render-window OUTPUT.png [--dpi N] [--whole] [--set NAME=TEXT ...]
//                         [--places FILE.json]
//
// --dpi lays the window out for another logical resolution; --whole draws
// the whole client area, also what lies past the window's edges at high
// resolutions; --set types TEXT into the edit box NAME first (e.g. --set
// edt1=60); --places writes where every control stands, as the window has
// placed it: one JSON object, each control's name to [left, top, width,
// height] in pixels of the client area.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/ui/classic_look.h"
#include "lagoral/ui/form1.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: lagoral-render-window OUTPUT.png [--dpi N] [--whole] [--set NAME=TEXT ...] "
               "[--places FILE.json]\n");
  return 2;
}

// A control's rectangle in the client area's pixels: labels have no window of
// their own and are placed on their panel.
QRect PlaceInClientArea(const lagoral::ui::TForm1& form, QObject* control) {
  QWidget* client = form.clientArea();
  if (auto* label = qobject_cast<lagoral::ui::TLabel*>(control)) {
    const auto* panel = static_cast<QWidget*>(label->parent());
    return QRect(panel->mapTo(client, label->pos()), label->size());
  }
  auto* widget = static_cast<QWidget*>(control);
  return QRect(widget->parentWidget()->mapTo(client, widget->pos()), widget->size());
}

bool WritePlaces(const lagoral::ui::TForm1& form, const char* path) {
  QByteArray json = "{\n";
  for (const lagoral::layout::ControlRow& row : lagoral::layout::kForm1Controls) {
    const QString name =
        QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
    QObject* control = form.clientArea()->findChild<QObject*>(name);
    if (!control) {
      std::fprintf(stderr, "no control named %s\n", qPrintable(name));
      return false;
    }
    const QRect r = PlaceInClientArea(form, control);
    if (json.size() > 2) json += ",\n";
    json += QStringLiteral("  \"%1\": [%2, %3, %4, %5]")
                .arg(name)
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .toUtf8();
  }
  json += "\n}\n";
  QFile file(QString::fromLocal8Bit(path));
  return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const char* output = nullptr;
  const char* places = nullptr;
  int dpi = 0;
  bool whole = false;
  std::vector<std::pair<std::string, std::string>> texts;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dpi") == 0 && i + 1 < argc) {
      dpi = std::atoi(argv[++i]);
      if (dpi <= 0) return Usage();
    } else if (std::strcmp(argv[i], "--whole") == 0) {
      whole = true;
    } else if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc) {
      const std::string assignment = argv[++i];
      const auto eq = assignment.find('=');
      if (eq == std::string::npos) return Usage();
      texts.emplace_back(assignment.substr(0, eq), assignment.substr(eq + 1));
    } else if (std::strcmp(argv[i], "--places") == 0 && i + 1 < argc) {
      places = argv[++i];
    } else if (argv[i][0] != '-' && !output) {
      output = argv[i];
    } else {
      return Usage();
    }
  }
  if (!output) return Usage();

  QApplication application(argc, argv);
  lagoral::ui::InstallClassicLook();
  lagoral::ui::ScreenResolution screen = lagoral::ui::PrimaryScreenResolution();
  if (dpi) screen.pixelsPerInch = dpi;
  lagoral::ui::TForm1 form(screen);
  for (const auto& [name, text] : texts) {
    lagoral::ui::TEdit* box = form.editBox(name);
    if (!box) {
      std::fprintf(stderr, "no edit box named %s\n", name.c_str());
      return 2;
    }
    box->setText(QString::fromStdString(text));
  }
  form.show();
  QApplication::processEvents();  // let the window take its final size
  const QPixmap picture = whole ? form.clientArea()->grab() : form.grab();
  if (!picture.save(QString::fromLocal8Bit(output), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", output);
    return 1;
  }
  if (places && !WritePlaces(form, places)) {
    std::fprintf(stderr, "cannot write %s\n", places);
    return 1;
  }
  return 0;
}
