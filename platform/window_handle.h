// Windows known by number, and the two functions that give and copy an outline by that number.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/region.h"

namespace platform {

// Gives a window its number, never 0, for as long as this object lives.
class WindowHandle {
 public:
  explicit WindowHandle(Window& window);
  WindowHandle(const WindowHandle&) = delete;
  WindowHandle& operator=(const WindowHandle&) = delete;
  ~WindowHandle();

  std::int32_t Number() const { return number_; }

 private:
  std::int32_t number_;
};

// The window takes the region over as its outline. Does nothing if there is no such window.
void SetWindowRgn(std::int32_t hWnd, WindowRegion region, std::int32_t redraw);

// Copies the window's outline into `region`, which stays as it was if the window has none.
void GetWindowRgn(std::int32_t hWnd, WindowRegion& region);

}  // namespace platform
