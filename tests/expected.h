// Sets of pixels, for comparing outlines however they are cut into rectangles.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/picture.h"
#include "platform/units.h"

inline constexpr platform::Pixel kMaskGreen = platform::Rgb(0, 255, 0);

using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsIn(const std::vector<platform::Rect>& rects);

// The pixels that are not the mask's green.
PixelSet FigureIn(const platform::Picture& picture);

// Whether a colour is so near the mask's green that it would show as a fringe.
bool Greenish(platform::Pixel pixel);
