/*
 * Builds sets of pixel coordinates from rectangles, and finds a picture's figure by filling its
 * whole area and then striking out the mask's green.
 */
#include "tests/expected.h"

PixelSet PixelsIn(const std::vector<platform::Rect>& rects) {
  PixelSet pixels;
  for (const auto& [left, top, width, height] : rects) {
    // One index walks the rectangle row by row: at width 4, i = 6 is column 2 of row 1.
    for (int i = 0; i < width * height; ++i) pixels.emplace(left + i % width, top + i / width);
  }
  return pixels;
}

PixelSet FigureIn(const platform::Picture& picture) {
  const auto [width, height] = picture.PixelSize();
  PixelSet pixels = PixelsIn({{0, 0, width, height}});
  std::erase_if(pixels, [&](auto at) { return picture.At(at.first, at.second) == kMaskGreen; });
  return pixels;
}

bool Greenish(platform::Pixel pixel) {
  const int green = platform::Green(pixel);
  return green > platform::Red(pixel) + 30 && green > platform::Blue(pixel) + 30;
}
