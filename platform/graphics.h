// Shapes and lines: the controls without a window, drawn on their form's own ground.
#pragma once

#include <span>
#include <variant>

#include "platform/color.h"
#include "platform/picture.h"
#include "platform/units.h"

namespace platform {

// Filled solid, inside an outline one pixel wide.
struct Shape {
  enum Kind { kRectangle, kRoundedRectangle, kCircle };
  Kind kind;
  TwipRect bounds;
  ColorValue fill_color;
  ColorValue outline_color = kBlack;
};

struct Line {
  TwipPoint from;
  TwipPoint to;
  ColorValue color;
  float width_in_pixels;
};

using Graphic = std::variant<Shape, Line>;

// `graphics` runs from the top of the stacking order down.
Picture DrawGraphics(Size size, ColorValue back_color, std::span<const Graphic> graphics);

}  // namespace platform
