// The four categories with their headings, and the ten fortunes of each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// 0 Love, 1 Life, 2 Wealth, 3 Birthday.
using HoroCategory = std::int16_t;
inline constexpr HoroCategory kLove = 0;

// A heading, an empty line and a fortune, with CR LF between the lines.
using FortuneText = std::string;

inline constexpr std::array<std::string_view, 4> HoroHeadings{"Love", "Life", "Wealth", "Birthday"};

// The text that a number from 0 up to but not including 1 draws from a category.
FortuneText FortuneFor(HoroCategory category, double draw);
