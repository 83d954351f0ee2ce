#pragma once
// A short spoken notice for screen readers, for news that no change of focus
// carries (layout/screen_reader_notices.h). Where the system has UI
// Automation notifications (UiaRaiseNotificationEvent, Windows 10 1709 on,
// looked up when the window is made), the notice is raised on the form as
// one. Elsewhere the form holds a live region: a static text of no size,
// never focused, whose text is the notice and which tells of its change
// (EVENT_OBJECT_LIVEREGIONCHANGED, marked live for UI Automation through
// the accessibility properties where the system has them). Either way the
// live region's text is the last notice, for a screen reader's review.

#include <windows.h>

#include <functional>
#include <string_view>

namespace lagoral::win32 {

class ScreenReaderNotice {
public:
  // Whether the notice tells of a command done, or of one that stopped.
  enum class Outcome { Done, Stopped };

  // Raises one UI Automation notification on window, the text UTF-16;
  // false where it could not.
  using Notifier = std::function<bool(HWND window, std::wstring_view text, Outcome outcome)>;

  // The system's notifications, or none where it lacks them.
  static Notifier SystemNotifier();

  // Makes the live region in form; notifier may be empty.
  ScreenReaderNotice(HWND form, Notifier notifier = SystemNotifier());
  ScreenReaderNotice(const ScreenReaderNotice&) = delete;
  ScreenReaderNotice& operator=(const ScreenReaderNotice&) = delete;

  // Tells notice (UTF-8); "" withdraws the last one unsaid, so that nothing
  // stale is read from the window later.
  void Tell(std::string_view notice, Outcome outcome = Outcome::Done);

  // The live region, a child of the form.
  HWND Region() const { return region_; }

private:
  HWND form_;
  HWND region_ = nullptr;
  Notifier notifier_;
};

}  // namespace lagoral::win32
