#include "platform/picture_formats.h"

#include <utility>
#include <vector>

#include "platform/failure.h"

namespace platform {
namespace {

constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kBitmapRowsField = 10;
constexpr std::size_t kIconImageField = 18;
constexpr std::size_t kImageHeaderSize = 40;
constexpr std::size_t kIconColors = 16;
constexpr std::size_t kPaletteEntrySize = 4;

std::uint32_t ReadNumber(Bytes file, std::size_t offset, std::size_t length) {
  if (offset + length > file.size()) throw Failure("A picture is cut short.");
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < length; ++i) number |= std::uint32_t{file[offset + i]} << (8 * i);
  return number;
}

Pixel ReadColor(Bytes file, std::size_t offset) {
  return Rgb(0, 0, 0) | ReadNumber(file, offset, 3);
}

// Rows of pixels as both formats store them: the bottom one first, each padded to 32 bits.
struct Rows {
  std::size_t start;
  std::size_t width;
  std::size_t height;
  std::size_t depth;

  std::size_t Stride() const { return (width * depth + 31) / 32 * 4; }
  std::size_t End() const { return start + height * Stride(); }
  std::size_t ByteOf(std::size_t x, std::size_t y) const {
    return start + (height - 1 - y) * Stride() + x * depth / 8;
  }
  // For depths below 8, where the leftmost pixel has a byte's highest bits.
  std::size_t ReadBits(Bytes file, std::size_t x, std::size_t y) const {
    return ReadNumber(file, ByteOf(x, y), 1) >> (8 - depth - x * depth % 8) & ((1U << depth) - 1);
  }
};

Rows ReadHeader(Bytes file, std::size_t header, std::size_t rows_start, std::size_t depth) {
  const std::size_t width = ReadNumber(file, header + 4, 4);
  const std::size_t height = ReadNumber(file, header + 8, 4);
  const bool top_down = static_cast<std::int32_t>(height) < 0;
  const bool compressed = ReadNumber(file, header + 16, 4) != 0;
  if (top_down || compressed || ReadNumber(file, header + 14, 2) != depth) {
    throw Failure("A picture has an unknown format.");
  }
  return {rows_start, width, height, depth};
}

Picture ReadPicture(const Rows& rows, const auto& read_pixel) {
  std::vector<Pixel> pixels;
  pixels.reserve(rows.width * rows.height);
  for (std::size_t y = 0; y < rows.height; ++y) {
    for (std::size_t x = 0; x < rows.width; ++x) pixels.push_back(read_pixel(x, y));
  }
  return {{static_cast<int>(rows.width), static_cast<int>(rows.height)}, std::move(pixels)};
}

}  // namespace

Picture DecodeBitmap(Bytes file) {
  const Rows rows =
      ReadHeader(file, kBitmapFileHeaderSize, ReadNumber(file, kBitmapRowsField, 4), 24);
  return ReadPicture(
      rows, [&](std::size_t x, std::size_t y) { return ReadColor(file, rows.ByteOf(x, y)); });
}

Picture DecodeIcon(Bytes file) {
  const std::size_t header = ReadNumber(file, kIconImageField, 4);
  const std::size_t palette = header + kImageHeaderSize;
  Rows colors = ReadHeader(file, header, palette + kIconColors * kPaletteEntrySize, 4);
  colors.height /= 2;  // The header counts the rows of the mask as well.
  const Rows mask{colors.End(), colors.width, colors.height, 1};
  return ReadPicture(colors, [&](std::size_t x, std::size_t y) {
    if (mask.ReadBits(file, x, y) != 0) return Pixel{0};
    return ReadColor(file, palette + colors.ReadBits(file, x, y) * kPaletteEntrySize);
  });
}

}  // namespace platform
