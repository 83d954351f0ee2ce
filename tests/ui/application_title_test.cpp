// The application title made from the program file's path.

#include <gtest/gtest.h>

#include <QString>

#include "lagoral/ui/application_title.h"

namespace lagoral::ui {
namespace {

TEST(ApplicationTitle, NameAfterLastSeparatorCutAtFirstDotRestLowerCase) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/opt/programs/TANKCALC.EXE", "Tankcalc"},
      {"/opt/programs/tank.calc.exe", "tank"},
      {"/opt/programs/tANK.EXE", "tank"},  // the first character stays as it is
      {"/usr/bin/lagoral", "lagoral"},
      {"/usr/bin/LAGORAL", "Lagoral"},
      {"LAGORAL", "Lagoral"},  // no separator: the whole path
      {"/usr/bin/.hidden", ""},
      {"/home/x/ÁGUA.DOCE", "Água"},  // by character, not by byte
      {"/home/x/ÇÃOÉ", "Çãoé"},
      {"/home/x/\U0001D4DBABC", "\U0001D4DBabc"},  // a first character outside the BMP
      {"/a.b/c/DIR.X/PROG", "Prog"},               // dots in folders do not count
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
  }
}

}  // namespace
}  // namespace lagoral::ui
