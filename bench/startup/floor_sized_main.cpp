// The floor at the main window's size: one QLabel in a 693x560 window, so
// that what a window of that size costs in itself (its backing store, filled
// and flushed) is set apart from what the controls cost.

#include <QApplication>
#include <QLabel>

#include "first_paint_exit.h"

int main(int argc, char* argv[]) {
  lagoral::bench::ExitAfterFirstPaint();
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Lagoral"));
  label.resize(693, 560);
  label.show();
  return application.exec();
}
