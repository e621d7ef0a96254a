// The program's one generator of random numbers.
#pragma once

#include <cstdint>

namespace platform {

std::uint64_t ClockTicks();

// Stirs the clock into the generator's state instead of replacing the state, so that calls within
// one tick of a coarse clock still go on to different numbers.
void ReseedRandom(std::uint64_t clock = ClockTicks());

// Uniform, from 0 up to but not including 1.
double DrawRandom();

}  // namespace platform
