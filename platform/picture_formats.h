// The two file formats in which pictures are compiled in. Both decoders fail on any other.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture.h"

namespace platform {

using Bytes = std::span<const std::uint8_t>;

// A .bmp file: 24 bits a pixel, uncompressed, bottom-up.
Picture DecodeBitmap(Bytes file);

// The first image of an .ico file: 16 colours and a transparency mask.
Picture DecodeIcon(Bytes file);

}  // namespace platform
