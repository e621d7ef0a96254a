#include "main_window/lightbulb.h"

#include <array>

namespace {

using platform::Shape;

constexpr platform::ColorValue kGrey = 0x00808080;
constexpr platform::ColorValue kYellow = 0x0000FFFF;

// The glint, the base and the glass.
constexpr platform::Line Line1{
    .from = {140, 100}, .to = {40, 180}, .color = platform::kWhite, .width_in_pixels = 3};
constexpr Shape Shape2{
    .kind = Shape::kRoundedRectangle, .bounds = {120, 360, 135, 135}, .fill_color = kGrey};
constexpr Shape Shape1{.kind = Shape::kCircle, .bounds = {0, 0, 375, 375}, .fill_color = kYellow};

constexpr std::array<platform::Graphic, 3> kGraphics{Line1, Shape2, Shape1};

constexpr platform::FormDefinition kForm{
    .caption = "Form1", .size = {375, 510}, .back_color = platform::kWhite, .graphics = kGraphics};

}  // namespace

Lightbulb::Lightbulb() : Form(kForm) {}
