/*
 * Builds regions out of rectangles, from the edges given or from a picture's pixels.
 */
#include "platform/region.h"

namespace platform {

WindowRegion CreateRectRgn(int left, int top, int right, int bottom) {
  return {{{left, top, right - left, bottom - top}}};
}

WindowRegion OutlineOf(const Picture& picture, Pixel mask) {
  WindowRegion outline;
  const auto [width, height] = picture.PixelSize();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int left = x;
      while (x < width && picture.At(x, y) != mask) ++x;
      // In a row of mask, two other pixels and mask, this adds {1, y, 2, 1}.
      if (x > left) outline.rects.push_back({left, y, x - left, 1});
    }
  }
  return outline;
}

}  // namespace platform
