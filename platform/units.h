// Lengths and places: the pixels of a window system, the twips of forms, the HiMetric of pictures.
#pragma once

#include <cstdint>

namespace platform {

// Point, Size and Rect are in logical pixels; on a scaled display the backend scales them.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(Size, Size) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(Rect, Rect) = default;
};

struct TwipPoint {
  float x = 0;
  float y = 0;
};

struct TwipSize {
  float width = 0;
  float height = 0;
};

struct TwipRect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

inline constexpr float kTwipsPerPixel = 15;

// The nearest whole number, halves going to the even one. Fails if there is none in 32 bits.
std::int32_t RoundToInt32(double value);

int TwipsToPixels(double twips);
Rect TwipsToPixels(TwipRect twips);
float PixelsToTwips(int pixels);

float HiMetricToTwips(float himetric);
std::int32_t PixelsToHiMetric(int pixels);

}  // namespace platform
