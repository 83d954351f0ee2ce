// The window program.

#include "lagoral/ui/application.h"

int main(int argc, char* argv[]) { return lagoral::ui::RunApplication(argc, argv); }
