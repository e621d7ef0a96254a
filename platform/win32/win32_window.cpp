/*
 * Wraps one native window, a top-level popup or a child surface, and turns the messages it gets
 * into calls of the callbacks it was given. Procedure finds the object through the pointer in the
 * window's user data and hands the message to OnMessage, which offers it to the reports first,
 * then to the controls, then to painting and at last to DefWindowProcW. Where on_mouse_ is set,
 * the mouse is reported; otherwise painting, moving and closing are. The pointer is set after
 * creation and cleared before destruction, so messages outside that span get default handling
 * only.
 */
#include "platform/win32/win32_window.h"

#include <array>
#include <vector>

#include "platform/win32/win32_outline.h"

namespace platform::win32 {
namespace {

constexpr const wchar_t* kClassName = L"AugurWindow";

struct ButtonMessages {
  MouseButton button;
  WPARAM held_flag;
  UINT press;
  UINT double_press;
  UINT release;
  WORD extra_button = 0;  // Tells apart the two that share their messages.
};

constexpr std::array<ButtonMessages, 5> kButtons{{
    {kLeftButton, MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
    {kRightButton, MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
    {kMiddleButton, MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
    {kBackButton, MK_XBUTTON1, WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP, XBUTTON1},
    {kForwardButton, MK_XBUTTON2, WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP, XBUTTON2},
}};

// Works on the wParam of mouse messages, whose low word has a flag for each button that is down
// once the event has happened. A release therefore no longer counts its own button.
int HeldButtons(WPARAM wparam) {
  int held = 0;
  for (const ButtonMessages& each : kButtons)
    held |= (wparam & each.held_flag) != 0 ? each.button : 0;
  return held;
}

std::optional<MouseReport> ToReport(UINT message, WPARAM wparam) {
  const auto report = [](MouseReport::Kind kind, int buttons) {
    // GetKeyState is negative while a key is down, and answers for the time of the message in
    // hand, not for this instant.
    const auto key = [](int code, int bit) { return GetKeyState(code) < 0 ? bit : 0; };
    // The position comes packed as two 16-bit halves. The casts to SHORT keep the sign, which
    // screens left of or above the main one need: 0xFFF6 is -10, not 65526.
    const DWORD place = GetMessagePos();
    return MouseReport{
        .kind = kind,
        .buttons = buttons,
        .keys = key(VK_SHIFT, kShiftKey) | key(VK_CONTROL, kControlKey) | key(VK_MENU, kAltKey),
        .on_screen = {static_cast<SHORT>(LOWORD(place)), static_cast<SHORT>(HIWORD(place))}};
  };
  if (message == WM_MOUSEMOVE) return report(MouseReport::kMove, HeldButtons(wparam));
  for (const ButtonMessages& each : kButtons) {
    // The high word names the side button and is 0 for the others, the default of extra_button.
    // WM_XBUTTONDOWN with XBUTTON2 thus passes over four rows and matches the fifth.
    if (HIWORD(wparam) != each.extra_button) continue;
    if (message == each.press) return report(MouseReport::kPress, each.button);
    if (message == each.double_press) return report(MouseReport::kDoublePress, each.button);
    if (message == each.release) return report(MouseReport::kRelease, each.button);
  }
  return std::nullopt;
}

// The pixels' own transparency counts, so the mask that Windows asks for stays blank.
Owned<HICON> ToIcon(const Picture& picture) {
  const auto [width, height] = picture.PixelSize();
  const std::vector<BYTE> blank(picture.Pixels().size());
  const Owned<HBITMAP> mask(Created(CreateBitmap(width, height, 1, 1, blank.data())));
  const Owned<HBITMAP> colors(Created(CreateBitmap(width, height, 1, 32, picture.Pixels().data())));
  // TRUE asks for an icon rather than a cursor, so the two zeros, a hot spot, go unused. Windows
  // copies both bitmaps, which is why they may be freed on return.
  ICONINFO info{TRUE, 0, 0, mask.get(), colors.get()};
  return Owned<HICON>(Created(CreateIconIndirect(&info)));
}

}  // namespace

Win32Window::Win32Window(const WindowSettings& settings) : reports_(settings.reports) {
  // An owned window stays above its owner, and its tool window style keeps it off the taskbar; a
  // window without an owner gets a taskbar button. The cast requires that the owner is a
  // Win32Window. Both kinds start hidden and without size, until SetBounds and Show.
  if (const auto* owner = static_cast<Win32Window*>(settings.owner)) {
    Create(WS_POPUP, WS_EX_TOOLWINDOW, owner->window_.get());
  } else {
    Create(WS_POPUP | WS_SYSMENU, WS_EX_APPWINDOW, nullptr);
  }
  SetWindowTextW(window_.get(), ToWin32(settings.caption).c_str());
  if (settings.icon.Handle() != 0) {
    icon_ = ToIcon(settings.icon);
    SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
  }
}

// A child is visible from the start, as far as its parent is. Its tooltip is kept by the parent's
// controls, not by its own.
Win32Window::Win32Window(Win32Window& parent, const SurfaceSettings& settings)
    : on_mouse_(settings.on_mouse) {
  Create(WS_CHILD | WS_VISIBLE, 0, parent.window_.get());
  parent.controls_.AddTooltip(parent.window_.get(), window_.get(), settings.tooltip);
}

// A window goes on getting messages while it is destroyed.
Win32Window::~Win32Window() { SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0); }

void Win32Window::Create(DWORD style, DWORD extended_style, HWND parent) {
  // The class is registered once, when the first window is made. Without CS_DBLCLKS the second
  // press of a double click would arrive as an ordinary press, and kDoublePress would never be
  // reported.
  [[maybe_unused]] static const ATOM registered = [] {
    WNDCLASSW window_class{};
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = Procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    return RegisterClassW(&window_class);
  }();
  // WS_CLIPCHILDREN keeps the window's own painting off its children, so the picture does not
  // cover the controls.
  window_.reset(
      Created(CreateWindowExW(extended_style, kClassName, L"", style | WS_CLIPCHILDREN, 0, 0, 0, 0,
                              parent, nullptr, GetModuleHandleW(nullptr), nullptr)));
  // Windows keeps the bare address, so the object must stay where it is for as long as the window
  // can find it.
  SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The position counts from the screen's corner for a top-level window, but from the parent's
// client area for a surface.
void Win32Window::SetBounds(Rect bounds) {
  SetWindowPos(window_.get(), nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}

void Win32Window::SetPicture(const Picture& picture) {
  picture_ = picture;
  // RDW_UPDATENOW paints before this call returns, so for a visible window on_painted can run
  // inside SetPicture.
  RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Win32Window::SetOutline(std::optional<WindowRegion> outline, bool redraw) {
  SetOutlineOf(window_.get(), outline, redraw);
}

std::optional<WindowRegion> Win32Window::Outline() const { return OutlineOf(window_.get()); }

// Not ShowWindow, whose first call would obey a shortcut that asks to start maximised or minimised.
void Win32Window::Show() {
  SetWindowPos(window_.get(), HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
  // All in one go: painted message by message, the window could be seen without its controls.
  RedrawWindow(window_.get(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32Window::Hide() { ShowWindow(window_.get(), SW_HIDE); }

// Acts among this thread's windows, and does not pull the program in front of another one that the
// user is working in.
void Win32Window::Focus() { SetActiveWindow(window_.get()); }

bool Win32Window::OtherHasKeyboard() const {
  HWND active = GetActiveWindow();
  // GetActiveWindow knows this thread's windows only. Comparing with the foreground window rules
  // out the case where another program has the keyboard.
  return active != nullptr && active != window_.get() && active == GetForegroundWindow();
}

Point Win32Window::Position() const {
  RECT bounds{};
  GetWindowRect(window_.get(), &bounds);
  return {bounds.left, bounds.top};
}

void Win32Window::AddButton(const ButtonSettings& settings) {
  controls_.AddButton(window_.get(), settings);
}

TextWriter Win32Window::AddTextBox(const TextBoxSettings& settings) {
  return controls_.AddTextBox(window_.get(), settings);
}

std::unique_ptr<Window> Win32Window::AddSurface(const SurfaceSettings& settings) {
  return std::make_unique<Win32Window>(*this, settings);
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self != nullptr ? self->OnMessage(message, wparam, lparam)
                         : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = window_.get();
  // A message that is reported and finished stops here. WM_PAINT goes on, so its report comes
  // before the painting below.
  if (on_mouse_ ? ReportMouseMessage(message, wparam) : ReportWindowMessage(message)) return 0;
  if (const auto answer = controls_.OnParentMessage(window, message, wparam, lparam))
    return *answer;

  if (message == WM_PAINT) {
    PAINTSTRUCT painting;
    // BeginPaint marks the area as painted, even if Paint has no picture to draw. Without it
    // Windows would send WM_PAINT again and again.
    Paint(BeginPaint(window, &painting));
    EndPaint(window, &painting);
    return 0;
  }
  // A button asks for what lies behind its rounded corners.
  if (message == WM_PRINTCLIENT) Paint(reinterpret_cast<HDC>(wparam));
  return DefWindowProcW(window, message, wparam, lparam);
}

void Win32Window::Paint(HDC canvas) const {
  if (picture_.Handle() == 0) return;
  const auto [width, height] = picture_.PixelSize();
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // The top row comes first.
  format.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel, rows need no padding, so the pixels can be handed over as they lie.
  format.bmiHeader.biBitCount = 32;
  StretchDIBits(canvas, 0, 0, width, height, 0, 0, width, height, picture_.Pixels().data(), &format,
                DIB_RGB_COLORS, SRCCOPY);
}

// Both return whether Windows is to do nothing more about the message.
bool Win32Window::ReportWindowMessage(UINT message) const {
  if (message == WM_PAINT) reports_.on_painted();
  // Minimising moves a window to a place far off the screen, which is no move to report.
  if (message == WM_MOVE && IsIconic(window_.get()) == FALSE) reports_.on_moved();
  // The desktop wants the mouse back; by default a window lets go only of a capture of its own.
  if (message == WM_CANCELMODE && IsChild(window_.get(), GetCapture()) != FALSE) ReleaseCapture();
  if (message != WM_CLOSE) return false;
  // Returning true keeps the message from DefWindowProcW, which would destroy the window at once.
  // Whether it closes is up to the callback.
  reports_.on_close_request();
  return true;
}

bool Win32Window::ReportMouseMessage(UINT message, WPARAM wparam) const {
  // ReleaseCapture below sends this message too, so a drag that ends normally reports its release
  // first and kTakenAway after it.
  if (message == WM_CAPTURECHANGED) on_mouse_({.kind = MouseReport::kTakenAway});
  const std::optional<MouseReport> report = ToReport(message, wparam);
  if (!report) return false;
  on_mouse_(*report);

  const bool captured = GetCapture() == window_.get();
  const bool held = HeldButtons(wparam) != 0;
  // The first press takes the capture and the last release gives it back, so a drag goes on
  // outside the window. With left down, right down, left up, the right button is still held and
  // the capture stays. A move never takes it, so a button pressed elsewhere and dragged in starts
  // nothing.
  if (!captured && held && report->kind != MouseReport::kMove) SetCapture(window_.get());
  if (captured && !held) ReleaseCapture();
  return true;
}

}  // namespace platform::win32
