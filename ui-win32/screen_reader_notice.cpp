#include "screen_reader_notice.h"

// After windows.h, which they need.
#include <oleacc.h>
#include <uiautomationcore.h>

#include <string>
#include <utility>

#include "text.h"

namespace lagoral::win32 {

namespace {

// UiaRaiseNotificationEvent and the values it is called with, as Windows
// declares them since 10 1709; MinGW-w64's headers do not have them yet.
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationKindActionAborted = 3;
constexpr int kNotificationProcessingImportantMostRecent = 1;
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple* element, int kind,
                                                int processing, BSTR text, BSTR activity);
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** element);

// LiveSetting_Property_GUID, and its value Polite: a change is read once the
// screen reader has finished what it is saying.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

template <class Function>
Function Lookup(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Marks the region live for UI Automation. Needs COM on this thread and the
// accessibility properties (Windows 8 on); where either is missing, screen
// readers that follow the window events still read the region.
void MarkLive(HWND region) {
  IAccPropServices* services = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
    return;
  VARIANT polite;
  ::VariantInit(&polite);
  polite.vt = VT_I4;
  polite.lVal = kPolite;
  services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                        kLiveSettingProperty, polite);
  services->Release();
}

}  // namespace

ScreenReaderNotice::Notifier ScreenReaderNotice::SystemNotifier() {
  // Looked up by name, so that the program starts where they are missing.
  const HMODULE automation = ::LoadLibraryW(L"uiautomationcore.dll");
  if (automation == nullptr) return {};
  const auto raise = Lookup<RaiseNotificationEvent>(automation, "UiaRaiseNotificationEvent");
  const auto host = Lookup<HostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
  if (raise == nullptr || host == nullptr) {
    ::FreeLibrary(automation);
    return {};
  }
  // The library stays loaded for the life of the program.
  return [raise, host](HWND window, std::wstring_view text, Outcome outcome) {
    IRawElementProviderSimple* element = nullptr;
    if (FAILED(host(window, &element)) || element == nullptr) return false;
    const BSTR display = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    const BSTR activity = ::SysAllocString(L"Lagoral");
    const int kind = outcome == Outcome::Stopped ? kNotificationKindActionAborted
                                                 : kNotificationKindActionCompleted;
    const HRESULT raised =
        raise(element, kind, kNotificationProcessingImportantMostRecent, display, activity);
    ::SysFreeString(display);
    ::SysFreeString(activity);
    element->Release();
    return SUCCEEDED(raised);
  };
}

ScreenReaderNotice::ScreenReaderNotice(HWND form, Notifier notifier)
    : form_(form), notifier_(std::move(notifier)) {
  const auto instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(form, GWLP_HINSTANCE));
  region_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                              0, 0, 0, form, nullptr, instance, nullptr);
  MarkLive(region_);
}

void ScreenReaderNotice::Tell(std::string_view notice, Outcome outcome) {
  const std::wstring text = Wide(notice);
  ::SetWindowTextW(region_, text.c_str());
  if (text.empty()) return;
  if (notifier_ && notifier_(form_, text, outcome)) return;
  ::NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace lagoral::win32
