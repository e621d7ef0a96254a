// Colours, as forms name them and as pictures hold them.
#pragma once

#include <cstdint>

namespace platform {

// 0x00BBGGRR, or 0x800000nn for the system colour nn.
using ColorValue = std::int32_t;

inline constexpr ColorValue kBlack = 0x00000000;
inline constexpr ColorValue kWhite = 0x00FFFFFF;
inline constexpr ColorValue kButtonFace = static_cast<ColorValue>(0x8000000F);

// 0xAARRGGBB, either opaque or wholly transparent.
using Pixel = std::uint32_t;

constexpr Pixel Rgb(Pixel red, Pixel green, Pixel blue) {
  return 0xFF000000 | red << 16 | green << 8 | blue;
}
constexpr std::uint8_t Red(Pixel pixel) { return static_cast<std::uint8_t>(pixel >> 16); }
constexpr std::uint8_t Green(Pixel pixel) { return static_cast<std::uint8_t>(pixel >> 8); }
constexpr std::uint8_t Blue(Pixel pixel) { return static_cast<std::uint8_t>(pixel); }

Pixel ToPixel(ColorValue color);

}  // namespace platform
