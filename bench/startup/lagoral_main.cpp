// The window program as shipped, ended after its first paint.

#include "first_paint_exit.h"
#include "lagoral/ui/application.h"

int main(int argc, char* argv[]) {
  lagoral::bench::ExitAfterFirstPaint();
  return lagoral::ui::RunApplication(argc, argv);
}
