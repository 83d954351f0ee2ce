// The floor: the least a Qt 6 Widgets program does to show a window, one
// QLabel, ended after its first paint as the measured program is.

#include <QApplication>
#include <QLabel>

#include "first_paint_exit.h"

int main(int argc, char* argv[]) {
  lagoral::bench::ExitAfterFirstPaint();
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Lagoral"));
  label.show();
  return application.exec();
}
