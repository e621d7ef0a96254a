#include "platform/random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

// Its very first number already depends on every bit of the seed.
std::mt19937_64 generator;

}  // namespace

std::uint64_t ClockTicks() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void ReseedRandom(std::uint64_t clock) { generator.seed(generator() ^ clock); }

double DrawRandom() {
  // 32 bits fit a double with room to spare, so no rounding carries the result up to 1.
  return static_cast<double>(generator() >> 32) / 0x1p32;
}

}  // namespace platform
