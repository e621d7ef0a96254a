// The seam's Window as a window of Windows' own.
#pragma once

#include <windows.h>

#include "platform/backend.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_conversions.h"

namespace platform::win32 {

class Win32Window final : public Window {
 public:
  explicit Win32Window(const WindowSettings& settings);
  // A surface must go before its parent: Windows destroys child windows along with their parent,
  // and the handle held here would then be stale.
  Win32Window(Win32Window& parent, const SurfaceSettings& settings);
  ~Win32Window() override;

  void SetBounds(Rect bounds) override;
  void SetPicture(const Picture& picture) override;
  void SetOutline(std::optional<WindowRegion> outline, bool redraw) override;
  std::optional<WindowRegion> Outline() const override;

  void Show() override;
  void Hide() override;
  void Focus() override;
  bool OtherHasKeyboard() const override;
  Point Position() const override;
  void Rest() override {}

  void AddButton(const ButtonSettings& settings) override;
  TextWriter AddTextBox(const TextBoxSettings& settings) override;
  std::unique_ptr<Window> AddSurface(const SurfaceSettings& settings) override;

 private:
  // Static, because Windows calls a plain function that knows no object.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  void Create(DWORD style, DWORD extended_style, HWND parent);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint(HDC canvas) const;

  bool ReportWindowMessage(UINT message) const;
  bool ReportMouseMessage(UINT message, WPARAM wparam) const;

  // Filled for top-level windows only; a surface leaves it empty.
  WindowReports reports_;
  // Decides in OnMessage which kind of report the window makes.
  std::function<void(MouseReport)> on_mouse_;
  Picture picture_;
  // The window uses this very icon and not a copy, so the icon must outlive it.
  Owned<HICON> icon_;
  Controls controls_;
  // Declared last and so destroyed first, while the icon, the controls and the callbacks still
  // exist.
  Owned<HWND> window_;
};

}  // namespace platform::win32
