#include "application_title.h"

#include <windows.h>

#include <vector>

namespace lagoral::win32 {

std::wstring ApplicationTitle(std::wstring_view programPath) {
  std::wstring_view name = programPath;
  if (const std::size_t slash = name.rfind(L'\\'); slash != std::wstring_view::npos)
    name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.find(L'.'); dot != std::wstring_view::npos)
    name = name.substr(0, dot);
  std::wstring title(name);
  // The first character may be a surrogate pair: it stays whole.
  const std::size_t first =
      !title.empty() && IS_HIGH_SURROGATE(title[0]) && title.size() > 1 ? 2 : 1;
  if (title.size() > first)
    ::CharLowerBuffW(title.data() + first, static_cast<DWORD>(title.size() - first));
  return title;
}

std::wstring ThisApplicationTitle() {
  // The path can be longer than MAX_PATH; grow until it fits.
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) return ApplicationTitle(std::wstring_view(path.data(), n));
    path.resize(path.size() * 2);
  }
}

}  // namespace lagoral::win32
