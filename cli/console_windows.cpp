// On Windows the C runtime's argv is in the ANSI code page and its streams turn
// "\n" into "\r\n". The arguments are taken from the wide command line instead,
// and the streams are switched to binary. A console is given each text whole
// in UTF-16: it shows characters, whatever its code page, where UTF-8 bytes
// written through the C runtime (which writes to a console byte by byte) came
// out as one box for each byte of an accented letter.

#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "console.h"

namespace lagoral::cli {

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the terminator
  return out;
}

// Text that is not UTF-8 shows a replacement character for each bad byte.
std::wstring Utf16(std::string_view text) {
  const int size =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

void PrepareConsole() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool WriteText(std::FILE* stream, std::string_view text) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode))
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  if (text.empty()) return true;
  if (std::fflush(stream) != 0) return false;  // what the stream holds goes first
  const std::wstring wide = Utf16(text);
  // In parts, as older consoles take no more than some 64 KiB at once; a
  // part never ends between the two halves of a surrogate pair.
  constexpr std::size_t kMostAtOnce = 8192;
  for (std::size_t done = 0; done < wide.size();) {
    std::size_t part = std::min(kMostAtOnce, wide.size() - done);
    if (part < wide.size() - done && IS_HIGH_SURROGATE(wide[done + part - 1])) --part;
    DWORD written = 0;
    if (!::WriteConsoleW(handle, wide.data() + done, static_cast<DWORD>(part), &written, nullptr) ||
        written == 0)
      return false;
    done += written;
  }
  return true;
}

}  // namespace lagoral::cli
