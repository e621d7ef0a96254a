#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {
namespace {

// `over` on top of `under`, at a pixel whose centre lies `distance` pixels outside its edge.
Pixel Cover(Pixel under, ColorValue over, float distance) {
  const float share = std::clamp(0.5F - distance, 0.0F, 1.0F);
  const auto mix = [&](auto channel) {
    return static_cast<Pixel>(
        std::lround(std::lerp(channel(under), channel(ToPixel(over)), share)));
  };
  return Rgb(mix(Red), mix(Green), mix(Blue));
}

// Every kind of shape is a box with more or less rounded corners.
float CornerRadius(const Shape& shape) {
  const float side = std::min(shape.bounds.width, shape.bounds.height);
  if (shape.kind == Shape::kCircle) return side / 2;
  return shape.kind == Shape::kRoundedRectangle ? side / 4 : 0;
}

Pixel Draw(const Shape& shape, TwipPoint pixel, Pixel under) {
  const auto [left, top, width, height] = shape.bounds;
  const float radius = CornerRadius(shape);
  const float x = std::abs(pixel.x + (kTwipsPerPixel - width) / 2 - left) - width / 2 + radius;
  const float y = std::abs(pixel.y + (kTwipsPerPixel - height) / 2 - top) - height / 2 + radius;
  const float beyond_core = x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y);
  const float distance = (beyond_core - radius) / kTwipsPerPixel;
  return Cover(Cover(under, shape.outline_color, distance), shape.fill_color, distance + 1);
}

Pixel Draw(const Line& line, TwipPoint pixel, Pixel under) {
  const TwipPoint run{line.to.x - line.from.x, line.to.y - line.from.y};
  const TwipPoint here{pixel.x - line.from.x, pixel.y - line.from.y};
  const float along =
      std::clamp((here.x * run.x + here.y * run.y) / (run.x * run.x + run.y * run.y), 0.0F, 1.0F);
  const float distance = std::hypot(here.x - along * run.x, here.y - along * run.y);
  return Cover(under, line.color, distance / kTwipsPerPixel - line.width_in_pixels / 2);
}

}  // namespace

Picture DrawGraphics(Size size, ColorValue back_color, std::span<const Graphic> graphics) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const TwipPoint place{PixelsToTwips(x), PixelsToTwips(y)};
      Pixel pixel = ToPixel(back_color);
      std::for_each(graphics.rbegin(), graphics.rend(), [&](const Graphic& graphic) {
        pixel = std::visit([&](const auto& kind) { return Draw(kind, place, pixel); }, graphic);
      });
      pixels.push_back(pixel);
    }
  }
  return {size, std::move(pixels)};
}

}  // namespace platform
