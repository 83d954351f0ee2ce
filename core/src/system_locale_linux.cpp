// The system default locale on Linux: what /etc/locale.conf (systemd), or
// failing that /etc/default/locale (Debian), sets; its separator comes from the
// C library's locale data, never from the process's current locale.

#include "lagoral/decimal_mark.h"
#include "lagoral/locale_files.h"
#include "lagoral/system_locale.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace lagoral {

namespace {

// Locale files are a few lines; anything larger is not one.
constexpr std::size_t kMaxLocaleFileSize = 64 * 1024;
constexpr std::size_t kMaxLocaleNameLength = 128;

// The whole file, or nothing when it is missing, not a regular file, or too large.
// O_NONBLOCK keeps a FIFO planted at the path from blocking the open.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> content;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::size_t>(st.st_size) <= kMaxLocaleFileSize) {
    std::string data(kMaxLocaleFileSize + 1, '\0');
    std::size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (n == 0) {
        data.resize(got);
        if (got <= kMaxLocaleFileSize) content = std::move(data);
        break;
      }
      got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return content;
}

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A locale name as newlocale takes it from the system's locale data; no path
// ("/"), so the file cannot point the C library at other files.
bool IsLocaleName(std::string_view name) {
  if (name.empty() || name.size() > kMaxLocaleNameLength) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '.' || c == '-' || c == '@';
    if (!ok) return false;
  }
  return true;
}

// The locale for numbers that a file of KEY=VALUE lines sets: LC_NUMERIC if it
// is there, else LANG; the last assignment of a key counts, as in the shell.
std::optional<std::string> NumericLocaleOf(std::string_view content) {
  std::optional<std::string> lang, numeric;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = Trim(content.substr(0, end));
    content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with("export ")) line = Trim(line.substr(7));
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    std::string_view value = Trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (key == "LANG") lang = std::string(value);
    if (key == "LC_NUMERIC") numeric = std::string(value);
  }
  if (numeric && !numeric->empty()) return numeric;
  if (lang && !lang->empty()) return lang;
  return std::nullopt;
}

char DecimalMarkOfLocale(const std::string& name) {
  if (!IsLocaleName(name)) return '.';
  const locale_t loc = ::newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return '.';
  const char* radix = ::nl_langinfo_l(RADIXCHAR, loc);
  char mark = '.';
  if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
      UsableDecimalMark(static_cast<unsigned char>(radix[0])))
    mark = radix[0];
  ::freelocale(loc);
  return mark;
}

}  // namespace

std::vector<std::filesystem::path> SystemLocaleFiles() {
  return {"/etc/locale.conf", "/etc/default/locale"};
}

char DecimalMarkFromLocaleFiles(std::span<const std::filesystem::path> files) {
  for (const auto& file : files) {
    const std::optional<std::string> content = ReadSmallFile(file);
    if (!content) continue;
    if (const auto name = NumericLocaleOf(*content)) return DecimalMarkOfLocale(*name);
  }
  return '.';
}

char SystemDecimalMark() {
  const auto files = SystemLocaleFiles();
  return DecimalMarkFromLocaleFiles(files);
}

}  // namespace lagoral
