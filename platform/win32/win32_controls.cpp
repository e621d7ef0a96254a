/*
 * Creates the child controls of a window and answers the messages that Windows sends to their
 * parent about them. Add gives each button or text box its font and tooltip, and the maps keep
 * callbacks and colours under the control's handle. The parent has to pass its messages to
 * OnParentMessage, or clicks, colours and the return of the keyboard are lost.
 */
#include "platform/win32/win32_controls.h"

#include <commctrl.h>

namespace platform::win32 {
namespace {

// A multi-line edit control would keep Tab to itself, select its text on being reached, and answer
// Escape by asking its window to close.
LRESULT CALLBACK LeaveNavigationToWindow(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  // Arrow keys and characters still go to the box; leaving out the other flags returns the rest to
  // the window.
  if (message == WM_GETDLGCODE) return DLGC_WANTARROWS | DLGC_WANTCHARS;
  // The edit control makes its caret while it handles WM_SETFOCUS, so it must run before
  // HideCaret.
  const LRESULT result = DefSubclassProc(box, message, wparam, lparam);
  if (message == WM_SETFOCUS) HideCaret(box);  // There is nothing to type.
  return result;
}

}  // namespace

void Controls::AddButton(HWND parent, const ButtonSettings& settings) {
  HWND button = Add(parent, WC_BUTTONW, BS_PUSHBUTTON, settings.bounds, settings.tooltip);
  SetWindowTextW(button, ToWin32(settings.caption).c_str());
  clicks_[button] = settings.on_click;
}

TextWriter Controls::AddTextBox(HWND parent, const TextBoxSettings& settings) {
  HWND box = Add(parent, WC_EDITW, ES_MULTILINE | ES_CENTER | ES_READONLY, settings.bounds,
                 settings.tooltip);
  SetWindowSubclass(box, LeaveNavigationToWindow, 0, 0);
  text_colors_[box] = {ToWin32(settings.text_color), ToWin32(settings.back_color)};
  // The writer holds only the handle, so it is of use just as long as the box exists.
  return [box](std::string_view text) { SetWindowTextW(box, ToWin32(text).c_str()); };
}

void Controls::AddTooltip(HWND parent, HWND control, std::string_view text) {
  // One tooltip window serves all the controls and is made when the first of them is added.
  if (tooltips_ == nullptr) {
    tooltips_ = Created(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, parent,
                                        nullptr, GetModuleHandleW(nullptr), nullptr));
    SendMessageW(tooltips_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  }
  // lpszText is not const, so it needs a writable string that lasts until the message has been
  // handled.
  std::wstring wide = ToWin32(text);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tool is named by its window handle, and the tooltip watches that window's mouse messages
  // itself, so the parent need not relay them.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = parent;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = wide.data();
  SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::optional<LRESULT> Controls::OnParentMessage(HWND parent, UINT message, WPARAM wparam,
                                                 LPARAM lparam) {
  HWND control = reinterpret_cast<HWND>(lparam);
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED && clicks_.contains(control)) {
    clicks_[control]();
    return 0;
  }
  // A read-only edit control asks for its colours with this message, not with WM_CTLCOLOREDIT.
  if (message == WM_CTLCOLORSTATIC && text_colors_.contains(control)) {
    HDC canvas = reinterpret_cast<HDC>(wparam);
    SetTextColor(canvas, text_colors_[control].text);
    SetBkColor(canvas, text_colors_[control].back);
    SetDCBrushColor(canvas, text_colors_[control].back);
    // The background colour covers only the space behind the letters; the brush fills the rest.
    // Being a stock object, it need not be freed.
    return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
  }
  // Only a dialog box hands the keyboard back to the control that last had it by itself.
  if (message == WM_ACTIVATE && IsChild(parent, GetFocus()) != FALSE) focused_ = GetFocus();
  // The window itself was given the keyboard and passes it on to the control noted above or,
  // before that, to the first one added.
  if (message == WM_SETFOCUS && focused_ != nullptr) SetFocus(focused_);
  // Noting or moving the focus is no answer, so the parent still deals with the message.
  return std::nullopt;
}

HWND Controls::Add(HWND parent, const wchar_t* kind, DWORD style, Rect bounds,
                   std::string_view tooltip) {
  HWND control = Created(CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                                         bounds.left, bounds.top, bounds.width, bounds.height,
                                         parent, nullptr, GetModuleHandleW(nullptr), nullptr));
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  AddTooltip(parent, control, tooltip);
  if (focused_ == nullptr) focused_ = control;
  return control;
}

HFONT Controls::Font() {
  if (!font_) {
    // A negative height asks for the height of the characters, not of the whole cell. Controls
    // only borrow the font, so it must outlast them.
    font_.reset(Created(CreateFontW(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg 2")));
  }
  return font_.get();
}

}  // namespace platform::win32
