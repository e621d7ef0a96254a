// Picture: a shared image that never changes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/units.h"

namespace platform {

// Copies share one image. The default is the empty picture, which also stands for "none".
class Picture {
 public:
  Picture() = default;
  // `pixels` runs row by row from the top.
  Picture(Size size, std::vector<Pixel> pixels);

  // 0 for the empty picture, and different for every other image.
  std::int32_t Handle() const { return handle_; }
  // The natural size, in HiMetric.
  std::int32_t Width() const { return PixelsToHiMetric(size_.width); }
  std::int32_t Height() const { return PixelsToHiMetric(size_.height); }

  Size PixelSize() const { return size_; }
  std::span<const Pixel> Pixels() const { return pixels_ ? *pixels_ : std::span<const Pixel>(); }
  Pixel At(int x, int y) const { return (*pixels_)[IndexOf(x, y)]; }

  // For painting through an outline that leaves `mask` out. Scaling samples a little beyond the
  // outline, so there the picture repeats its edge colours; `mask` is left nowhere.
  Picture WithEdgesSpreadOver(Pixel mask) const;

  friend bool operator==(const Picture& a, const Picture& b) { return a.handle_ == b.handle_; }

 private:
  std::size_t IndexOf(int x, int y) const {
    const int index = y * size_.width + x;
    return static_cast<std::size_t>(index);
  }

  std::int32_t handle_ = 0;
  Size size_;
  std::shared_ptr<const std::vector<Pixel>> pixels_;
};

}  // namespace platform
