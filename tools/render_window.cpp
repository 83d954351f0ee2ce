// Renders the main window to a PNG without a display, as it looks when it opens
// (client area, no frame).
//
//   lagoral-render-window OUTPUT.png [--dpi N] [--set NAME=TEXT ...]
//
// --dpi lays the window out for another logical resolution; --set types TEXT
// into the edit box NAME first (e.g. --set edt1=60).

#include <QApplication>
#include <QByteArray>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "lagoral/ui/classic_look.h"
#include "lagoral/ui/form1.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: lagoral-render-window OUTPUT.png [--dpi N] [--set NAME=TEXT ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const char* output = nullptr;
  int dpi = 0;
  std::vector<std::pair<std::string, std::string>> texts;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dpi") == 0 && i + 1 < argc) {
      dpi = std::atoi(argv[++i]);
      if (dpi <= 0) return Usage();
    } else if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc) {
      const std::string assignment = argv[++i];
      const auto eq = assignment.find('=');
      if (eq == std::string::npos) return Usage();
      texts.emplace_back(assignment.substr(0, eq), assignment.substr(eq + 1));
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
  if (!form.grab().save(QString::fromLocal8Bit(output), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", output);
    return 1;
  }
  return 0;
}
