// The notices' way to screen readers, in a window of this process: through
// the notifier (UI Automation's, on a system that has them) where it takes
// the notice, else the live region's event; the region holds the last
// notice either way. Wine has no UI Automation notifications, so a notifier
// stands in for the system's here.

#include "screen_reader_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "window_text.h"

namespace lagoral::win32 {
namespace {

using Outcome = ScreenReaderNotice::Outcome;

struct Raised {
  HWND window;
  std::wstring text;
  Outcome outcome;
  bool operator==(const Raised&) const = default;
};

class ScreenReaderNoticeTest : public ::testing::Test {
protected:
  void SetUp() override {
    form_ = ::CreateWindowExW(0, L"STATIC", L"form", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(form_, nullptr);
    heard_ = &events_;
    hook_ = ::SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
                              nullptr, &Heard, ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
  }
  void TearDown() override {
    ::UnhookWinEvent(hook_);
    heard_ = nullptr;
    ::DestroyWindow(form_);
  }

  // A notifier that records what it is given and answers taken.
  ScreenReaderNotice::Notifier Recording(bool taken) {
    return [this, taken](HWND window, std::wstring_view text, Outcome outcome) {
      raised_.push_back({window, std::wstring(text), outcome});
      return taken;
    };
  }
  // The live region's events so far. They come as this thread takes its
  // messages, in the order they were raised: once one raised now on the form
  // itself has come, every one before it has.
  std::vector<HWND> Events() {
    ::NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, form_, OBJID_CLIENT, CHILDID_SELF);
    const auto last = [this] { return std::find(events_.begin(), events_.end(), form_); };
    while (last() == events_.end()) {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
      // The limit only ends a wait for an event that never comes.
      if (last() == events_.end() &&
          ::MsgWaitForMultipleObjectsEx(0, nullptr, 60000, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
              WAIT_TIMEOUT) {
        ADD_FAILURE() << "the event raised on the form never came";
        break;
      }
    }
    if (last() != events_.end()) events_.erase(last());
    return events_;
  }

  HWND form_ = nullptr;
  std::vector<Raised> raised_;

private:
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
    if (heard_ != nullptr) heard_->push_back(window);
  }
  static inline std::vector<HWND>* heard_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<HWND> events_;
};

TEST_F(ScreenReaderNoticeTest, TheNotifierTellsANoticeOnTheForm) {
  ScreenReaderNotice notice(form_, Recording(true));
  EXPECT_EQ(::GetParent(notice.Region()), form_);
  notice.Tell("Caixas esvaziadas.");
  notice.Tell("Cálculo interrompido.", Outcome::Stopped);
  EXPECT_EQ(raised_,
            (std::vector<Raised>{{form_, L"Caixas esvaziadas.", Outcome::Done},
                                 {form_, L"C\u00e1lculo interrompido.", Outcome::Stopped}}));
  EXPECT_EQ(WindowText(notice.Region()), L"C\u00e1lculo interrompido.");
  EXPECT_EQ(Events(), std::vector<HWND>{}) << "told twice";
}

TEST_F(ScreenReaderNoticeTest, WithoutANotifierTheLiveRegionTellsOfItsChange) {
  ScreenReaderNotice withNone(form_, {});
  withNone.Tell("Resultados calculados.");
  ScreenReaderNotice refused(form_, Recording(false));
  refused.Tell("Caixas esvaziadas.");
  EXPECT_EQ(Events(), (std::vector<HWND>{withNone.Region(), refused.Region()}));
  EXPECT_EQ(raised_.size(), 1u);
  EXPECT_EQ(WindowText(withNone.Region()), L"Resultados calculados.");
}

// Withdrawn, a notice is neither told nor left to be read later.
TEST_F(ScreenReaderNoticeTest, AnEmptyNoticeWithdrawsTheLastUntold) {
  ScreenReaderNotice notice(form_, Recording(true));
  notice.Tell("Caixas esvaziadas.");
  notice.Tell("");
  EXPECT_EQ(raised_.size(), 1u);
  EXPECT_EQ(WindowText(notice.Region()), L"");
  ScreenReaderNotice region(form_, {});
  region.Tell("");
  EXPECT_EQ(Events(), std::vector<HWND>{});
}

}  // namespace
}  // namespace lagoral::win32
