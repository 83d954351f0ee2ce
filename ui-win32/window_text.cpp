/*
 * Sizes a buffer from the window's reported length, then copies the text.
 */
#include "window_text.h"

namespace lagoral::win32 {

std::wstring WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  // The count returned leaves out the terminator: "abc" takes 4, keeps 3.
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace lagoral::win32
