// The form's keyboard: Tab and Shift+Tab along the table's tab chain, going
// round at its ends (layout::NextTabStop), and Enter on a focused button.

#include <iterator>

#include "form1.h"
#include "lagoral/layout/tab_chain.h"

namespace lagoral::win32 {

namespace {

bool IsClass(HWND window, const wchar_t* name) {
  // Room for seven letters and the closing null: a longer class name is cut to seven, so it cannot
  // pass for "BUTTON" or "EDIT".
  wchar_t found[8] = {};
  ::GetClassNameW(window, found, 8);
  return ::lstrcmpiW(found, name) == 0;
}

}  // namespace

bool TForm1::HandleKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const HWND focus = ::GetFocus();
  // GA_ROOT stops at the top-level window and ignores owners, so keys for a window this form owns
  // go on to the usual dispatch.
  if (focus == nullptr || ::GetAncestor(focus, GA_ROOT) != window_) return false;
  if (message.wParam == VK_TAB) {
    MoveFocus(::GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  if (message.wParam == VK_RETURN && IsClass(focus, L"BUTTON")) {
    ::SendMessageW(focus, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

bool TForm1::CanTakeFocus(std::size_t stop) const {
  return ::IsWindowVisible(tabChain_[stop]) && ::IsWindowEnabled(tabChain_[stop]);
}

void TForm1::MoveFocus(bool backwards) {
  // With the focus outside the chain, the place handed on is the chain's size, one past the last
  // stop.
  const auto at = std::find(tabChain_.begin(), tabChain_.end(), ::GetFocus());
  const std::size_t next =
      layout::NextTabStop(tabChain_.size(), static_cast<std::size_t>(at - tabChain_.begin()),
                          backwards, [this](std::size_t stop) { return CanTakeFocus(stop); });
  // The chain's size is no stop's index: the focus stays put.
  if (next == tabChain_.size()) return;
  const HWND stop = tabChain_[next];
  ::SetFocus(stop);
  if (IsClass(stop, L"EDIT")) ::SendMessageW(stop, EM_SETSEL, 0, -1);
}

}  // namespace lagoral::win32
