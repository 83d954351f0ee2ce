/*
 * Builds one quoted command line from the arguments, starts the program with its output and error
 * going to files through inherited handles, waits, and reads the temporary files back. The path is
 * settled first, as it serves both as the program to start and as the first argument.
 */
#include <windows.h>

#include "run_program.h"

namespace lagoral::test {

namespace {

std::wstring Wide(const std::string& utf8) {
  // MultiByteToWideChar fails on a length of 0, so empty text returns early. With the length
  // given, size counts no terminator.
  if (utf8.empty()) return {};
  const int size =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
  return out;
}

// One argument quoted so that the C runtime's command-line parser gives it back
// unchanged: backslashes double only before a quote or the closing quote.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  line.push_back(L'"');
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Before a quote, the run of backslashes doubles and one more escapes the quote: one backslash
    // and a quote become three and a quote. Before other characters the run stays as it is.
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line.push_back(c);
  }
  line.append(2 * backslashes, L'\\');
  line.push_back(L'"');
}

std::wstring BesideThisProgram(const std::wstring& name) {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir(path, n);
  return dir.substr(0, dir.find_last_of(L'\\') + 1) + name;
}

// Owns the inheritable handle a child writes to; the destructor closes it before deleting a
// temporary file.
struct TempFile {
  // A fresh temporary file, or the given one (kept, and read as empty).
  explicit TempFile(const char* given = nullptr) : temporary(given == nullptr) {
    if (temporary) {
      wchar_t dir[MAX_PATH], file[MAX_PATH];
      ::GetTempPathW(MAX_PATH, dir);
      ::GetTempFileNameW(dir, L"lgr", 0, file);
      path = file;
    } else {
      path = Wide(given);
    }
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    handle = ::CreateFileW(
        path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
        temporary ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~TempFile() {
    ::CloseHandle(handle);
    if (temporary) ::DeleteFileW(path.c_str());
  }
  // The child writes through the same file object and moves its position, so reading starts by
  // going back to the beginning.
  std::string Contents() const {
    std::string out;
    if (!temporary) return out;
    ::SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0)
      out.append(buffer, got);
    return out;
  }
  bool temporary;
  std::wstring path;
  HANDLE handle;
};

}  // namespace

ProgramOutcome RunProgram(const std::vector<std::string>& argv, const char* stdoutFile) {
  std::wstring path = Wide(argv.at(0));
  // A name with no separator or drive colon is taken from this program's directory.
  if (path.find_first_of(L"\\/:") == std::wstring::npos) path = BesideThisProgram(path);
  std::wstring line;
  AppendQuoted(line, path);
  for (std::size_t i = 1; i < argv.size(); ++i) {
    line.push_back(L' ');
    AppendQuoted(line, Wide(argv[i]));
  }
  TempFile out(stdoutFile), err;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out.handle;
  startup.hStdError = err.handle;
  PROCESS_INFORMATION process{};
  ProgramOutcome outcome;
  // CreateProcessW may write to the command line, so it gets the string's own buffer. The TRUE
  // lets the child inherit the handles. If the start fails, status stays -1.
  if (::CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    // Codes above the int range turn negative: 0xC0000005 gives -1073741819.
    outcome.status = static_cast<int>(code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  outcome.out = out.Contents();
  outcome.err = err.Contents();
  return outcome;
}

}  // namespace lagoral::test
