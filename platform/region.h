// WindowRegion: the outline of a window, outside which it is neither drawn nor hit by the mouse.
#pragma once

#include <vector>

#include "platform/picture.h"
#include "platform/units.h"

namespace platform {

// Pixels counted from a window's top-left corner. A region is a value: whoever holds it owns it,
// so none is shared and none can leak.
struct WindowRegion {
  // In bands from the top down and from the left within a band; none overlaps another.
  std::vector<Rect> rects;
  friend bool operator==(const WindowRegion&, const WindowRegion&) = default;
};

// The pixels from (left, top) up to but not including (right, bottom).
WindowRegion CreateRectRgn(int left, int top, int right, int bottom);

// The pixels of `picture` that are not exactly `mask`.
WindowRegion OutlineOf(const Picture& picture, Pixel mask);

}  // namespace platform
