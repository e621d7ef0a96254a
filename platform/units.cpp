/*
 * Converts lengths between pixels, twips and HiMetric. Results that are whole numbers pass through
 * RoundToInt32, so they fail rather than wrap around.
 */
#include "platform/units.h"

#include <cmath>
#include <limits>

#include "platform/failure.h"

namespace platform {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kHiMetricPerInch = 2540;

}  // namespace

std::int32_t RoundToInt32(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  const double whole = std::nearbyint(value);
  // NaN passes both comparisons unnoticed, so it is tested by itself. The cast below is undefined
  // outside the range.
  if (std::isnan(whole) || whole < Limits::min() || whole > Limits::max()) {
    throw Failure("A number does not fit into 32 bits.");
  }
  return static_cast<std::int32_t>(whole);
}

int TwipsToPixels(double twips) { return RoundToInt32(twips / kTwipsPerPixel); }

Rect TwipsToPixels(TwipRect twips) {
  return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
          TwipsToPixels(twips.height)};
}

float PixelsToTwips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

float HiMetricToTwips(float himetric) {
  return static_cast<float>(himetric * kTwipsPerInch / kHiMetricPerInch);
}

std::int32_t PixelsToHiMetric(int pixels) {
  // 100 pixels are 1500 twips, which make 2645.83 and so 2646 HiMetric.
  return RoundToInt32(PixelsToTwips(pixels) * kHiMetricPerInch / kTwipsPerInch);
}

}  // namespace platform
