/*
 * Keeps one table from numbers to living windows, which WindowHandle fills and clears, and through
 * which the region functions find their window.
 */
#include "platform/window_handle.h"

#include <map>
#include <utility>

namespace platform {
namespace {

std::int32_t last_number = 0;
std::map<std::int32_t, Window*> windows;

}  // namespace

WindowHandle::WindowHandle(Window& window) : number_(++last_number) { windows[number_] = &window; }

WindowHandle::~WindowHandle() { windows.erase(number_); }

void SetWindowRgn(std::int32_t hWnd, WindowRegion region, std::int32_t redraw) {
  // Looked up first, because operator[] would add a null entry for an unknown number.
  if (windows.contains(hWnd)) windows[hWnd]->SetOutline(std::move(region), redraw != 0);
}

void GetWindowRgn(std::int32_t hWnd, WindowRegion& region) {
  if (!windows.contains(hWnd)) return;
  if (auto outline = windows[hWnd]->Outline()) region = std::move(*outline);
}

}  // namespace platform
