#include "platform/color.h"

#include "platform/program.h"

namespace platform {

Pixel ToPixel(ColorValue color) {
  if (color < 0) return Program::Current().GetDesktop().SystemColor(color & 0xFF);
  const auto reversed = static_cast<Pixel>(color);
  return Rgb(Blue(reversed), Green(reversed), Red(reversed));
}

}  // namespace platform
