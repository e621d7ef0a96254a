#include "platform/picture.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

std::int32_t last_handle = 0;

}  // namespace

Picture::Picture(Size size, std::vector<Pixel> pixels)
    : handle_(++last_handle),
      size_(size),
      pixels_(std::make_shared<const std::vector<Pixel>>(std::move(pixels))) {}

Picture Picture::WithEdgesSpreadOver(Pixel mask) const {
  std::vector<Pixel> spread(Pixels().size(), Rgb(0, 0, 0));
  for (int y = 0; y < size_.height; ++y) {
    for (int x = 0; x < size_.width; ++x) {
      const Pixel own = At(x, y);
      if (own == mask) continue;
      spread[IndexOf(x, y)] = own;
      for (int row = std::max(y - 1, 0); row < std::min(y + 2, size_.height); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, size_.width); ++column) {
          if (At(column, row) == mask) spread[IndexOf(column, row)] = own;
        }
      }
    }
  }
  return {size_, std::move(spread)};
}

}  // namespace platform
