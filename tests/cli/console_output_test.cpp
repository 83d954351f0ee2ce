// lagoral-calc.exe writing into a console, as in a Command Prompt window: the
// test makes a console of its own, runs the program in it, and reads back the
// characters the console holds. They must be the program's text, accented
// letters whole, as the same run writes it into a pipe.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

std::wstring Wide(const std::string& utf8) {
  const int size =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
  return out;
}

// The lines of text, without their line ends.
std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::wstring CalcPath() {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring here(path, n);
  return here.substr(0, here.find_last_of(L'\\') + 1) + L"" LAGORAL_CALC;
}

class ConsoleOutput : public ::testing::Test {
protected:
  // A console of the test's own, wider than the longest line.
  static void SetUpTestSuite() {
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole());
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    screen_ =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inherit, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen_, INVALID_HANDLE_VALUE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_TRUE(::GetConsoleScreenBufferInfo(screen_, &info))
        << "no console: Wine makes one only where it has a display";
    ASSERT_TRUE(::SetConsoleScreenBufferSize(screen_, COORD{200, 300}));
  }
  static void TearDownTestSuite() {
    ::CloseHandle(screen_);
    ::FreeConsole();
  }

  // The console emptied, lagoral-calc run in it with arguments (both its
  // outputs to the console), and the lines the console then shows.
  static std::vector<std::wstring> ShownByRunning(const std::wstring& arguments) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ::GetConsoleScreenBufferInfo(screen_, &info);
    DWORD done = 0;
    ::FillConsoleOutputCharacterW(screen_, L' ', info.dwSize.X * info.dwSize.Y, COORD{0, 0}, &done);
    ::SetConsoleCursorPosition(screen_, COORD{0, 0});

    std::wstring line = L"\"" + CalcPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = screen_;
    startup.hStdError = screen_;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &process));
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    ::GetConsoleScreenBufferInfo(screen_, &info);
    std::vector<std::wstring> lines;
    for (SHORT row = 0; row < info.dwCursorPosition.Y; ++row) {
      std::wstring text(static_cast<std::size_t>(info.dwSize.X), L'\0');
      DWORD read = 0;
      ::ReadConsoleOutputCharacterW(screen_, text.data(), info.dwSize.X, COORD{0, row}, &read);
      text.resize(read);
      text.erase(text.find_last_not_of(L' ') + 1);  // the rest of the row
      lines.push_back(text);
    }
    return lines;
  }

  static inline HANDLE screen_ = INVALID_HANDLE_VALUE;
};

TEST_F(ConsoleOutput, TheTableShowsAsInAPipeAccentsWhole) {
  const UINT codePage = ::GetConsoleOutputCP();
  const auto piped =
      lagoral::test::RunProgram({LAGORAL_CALC, "--decimal-mark", ",", "60", "30", "40"});
  ASSERT_EQ(piped.status, 0);
  const std::vector<std::wstring> expected = Lines(Wide(piped.out));
  const std::vector<std::wstring> shown = ShownByRunning(L"--decimal-mark , 60 30 40");
  EXPECT_EQ(shown, expected);
  // Words of the table, read back whole.
  bool algae = false;
  for (const std::wstring& line : shown)
    if (line.starts_with(L"Número máximo de algas")) algae = true;
  EXPECT_TRUE(algae);
  EXPECT_EQ(::GetConsoleOutputCP(), codePage);  // left as it was
}

TEST_F(ConsoleOutput, AnErrorShowsWholeToo) {
  const std::vector<std::wstring> shown = ShownByRunning(L"60 30");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(),
            L"lagoral-calc: são precisas três dimensões: comprimento, largura e altura");
}

}  // namespace
