// The title rule on Windows paths.

#include "application_title.h"

#include <gtest/gtest.h>

namespace lagoral::win32 {
namespace {

TEST(ApplicationTitle, NameAfterTheLastBackslashBeforeTheFirstDotRestInLowerCase) {
  const struct {
    const wchar_t* path;
    const wchar_t* title;
  } cases[] = {
      {L"D:\\Programs\\TANKCALC.EXE", L"Tankcalc"},
      {L"D:\\Programs\\tank.calc.exe", L"tank"},
      {L"D:\\Programs\\tANK.EXE", L"tank"},  // the first character as it is
      {L"C:\\Program Files\\Lagoral\\Lagoral.exe", L"Lagoral"},
      {L"LAGORAL", L"Lagoral"},                       // no backslash, no dot
      {L"C:\\dir.with.dots\\Prog", L"Prog"},          // dots before the last backslash
      {L"C:\\Programs\\.hidden.exe", L""},            // nothing before the first dot
      {L"C:\\Programs\\", L""},                       // nothing after the last backslash
      {L"C:\\Programas\\ÁGUA.EXE", L"Água"},          // beyond ASCII
      {L"C:\\x\\\U0001D400BC.exe", L"\U0001D400bc"},  // a first character outside the BMP
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
    EXPECT_EQ(ApplicationTitle(c.path), c.title);
  }
}

}  // namespace
}  // namespace lagoral::win32
