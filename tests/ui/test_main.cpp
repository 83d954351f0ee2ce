#include <gtest/gtest.h>

#include <QApplication>

#include "lagoral/ui/classic_look.h"

// One application for all window tests, with the program's look. Without a
// platform named, the tests run headless.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  lagoral::ui::InstallClassicLook();
  return RUN_ALL_TESTS();
}
