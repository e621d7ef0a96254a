// Windows' own button, edit control and tooltip, set up as the layer describes them.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string_view>

#include "platform/backend.h"
#include "platform/win32/win32_conversions.h"

namespace platform::win32 {

// The controls of one window. That window destroys them, and must do so before this object goes.
class Controls {
 public:
  void AddButton(HWND parent, const ButtonSettings& settings);
  TextWriter AddTextBox(HWND parent, const TextBoxSettings& settings);
  void AddTooltip(HWND parent, HWND control, std::string_view text);

  // The answer to a message of the parent's that concerns its controls, if it needs one.
  std::optional<LRESULT> OnParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  struct TextColors {
    COLORREF text;
    COLORREF back;
  };

  HWND Add(HWND parent, const wchar_t* kind, DWORD style, Rect bounds, std::string_view tooltip);
  HFONT Font();

  Owned<HFONT> font_;
  HWND tooltips_ = nullptr;
  HWND focused_ = nullptr;
  std::map<HWND, Callback> clicks_;
  std::map<HWND, TextColors> text_colors_;
};

}  // namespace platform::win32
