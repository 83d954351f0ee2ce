// The window program: the application object and the main window.

#include <QApplication>

#include "lagoral/ui/classic_look.h"
#include "lagoral/ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  lagoral::ui::InstallClassicLook();
  lagoral::ui::TForm1 Form1;
  Form1.show();
  return application.exec();
}
