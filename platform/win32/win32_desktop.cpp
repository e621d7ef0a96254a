// The seam's Desktop on user32, gdi32 and comctl32.
#include <windows.h>
// Needs windows.h first.
#include <commctrl.h>

#include <map>
#include <utility>

#include "platform/backend.h"
#include "platform/win32/win32_conversions.h"
#include "platform/win32/win32_window.h"

namespace platform {
namespace win32 {
namespace {

void ShowBox(std::string_view caption, std::string_view text, UINT icon) {
  MessageBoxW(nullptr, ToWin32(text).c_str(), ToWin32(caption).c_str(),
              MB_OK | MB_TASKMODAL | icon);
}

class Win32Desktop final : public Desktop {
 public:
  Win32Desktop() {
    // Registers the classes for the standard controls and for tooltips, which must exist before a
    // window of either kind is created.
    const INITCOMMONCONTROLSEX wanted{sizeof wanted, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&wanted);
  }

  std::unique_ptr<Window> NewWindow(const WindowSettings& settings) override {
    return std::make_unique<Win32Window>(settings);
  }

  Rect Screen() const override {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }

  Pixel SystemColor(int index) const override {
    return ToPixel(static_cast<ColorValue>(GetSysColor(index)));
  }

  void ShowMessage(std::string_view caption, std::string_view text) override {
    ShowBox(caption, text, 0);
  }

  void Poll() override {
    // Empties the calling thread's queue and returns without waiting. The null window lets through
    // messages that belong to no window, as those of the timers below do.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) Dispatch(message);
  }

  void Wait() override {
    // MWMO_INPUTAVAILABLE also ends the wait for input that an earlier peek has seen but left in
    // the queue. Without it, such input could lie there until something new arrived.
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }

  // Nothing is reported during Wait, so it never has to be cut short.
  void Wake() override {}

  void StartTimer(std::chrono::milliseconds delay, Callback on_expiry) override {
    // Without a window Windows ignores the 0 and picks an id of its own, so the callback can be
    // stored only once SetTimer has returned.
    const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(delay.count()), nullptr);
    if (id == 0) throw Failure("Windows could not start a timer.");
    timers_[id] = std::move(on_expiry);
  }

 private:
  void Dispatch(MSG& message) {
    if (message.message == WM_TIMER && message.hwnd == nullptr &&
        timers_.contains(message.wParam)) {
      // Windows' timers repeat, so this one is stopped at its first expiry.
      KillTimer(nullptr, message.wParam);
      // The entry leaves the map before its callback runs, so the callback may start another timer
      // or poll again without touching the entry in use.
      timers_.extract(message.wParam).mapped()();
      return;
    }
    // Gives every window a dialog box's keyboard navigation.
    HWND window = GetAncestor(message.hwnd, GA_ROOT);
    // A message that IsDialogMessageW handles has already been translated and dispatched; going on
    // would deliver it twice.
    if (window != nullptr && IsDialogMessageW(window, &message) != FALSE) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }

  std::map<UINT_PTR, Callback> timers_;
};

}  // namespace
}  // namespace win32

std::unique_ptr<Desktop> ConnectToDesktop(std::string_view /*program_name*/) {
  return std::make_unique<win32::Win32Desktop>();
}

void ReportFailure(std::string_view program_name, std::string_view text) {
  win32::ShowBox(program_name, text, MB_ICONERROR);
}

}  // namespace platform
