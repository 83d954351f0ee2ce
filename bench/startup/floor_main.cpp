// The floor: the least a Qt 6 Widgets program does to show a window, one
// QLabel, ended after its first paint as the measured program is. Built a
// second time with LAGORAL_FLOOR_WIDTH/HEIGHT at the main window's size, so
// that what a window of that size costs in itself (its backing store, filled
// and flushed) is set apart from what the controls cost.

#include <QApplication>
#include <QLabel>

#include "first_paint_exit.h"

int main(int argc, char* argv[]) {
  lagoral::bench::ExitAfterFirstPaint();
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Lagoral"));
#if defined(LAGORAL_FLOOR_WIDTH) && defined(LAGORAL_FLOOR_HEIGHT)
  label.resize(LAGORAL_FLOOR_WIDTH, LAGORAL_FLOOR_HEIGHT);
#endif
  label.show();
  return application.exec();
}
