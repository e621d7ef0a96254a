// The layer's values as Qt wants them.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/picture.h"
#include "platform/units.h"

namespace platform::qt {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text); }

inline QRect ToQt(Rect rect) { return {rect.left, rect.top, rect.width, rect.height}; }

inline Rect FromQt(QRect rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

// Shares the picture's pixels, so it must not outlive the picture.
inline QImage ToQt(const Picture& picture) {
  return {reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.PixelSize().width,
          picture.PixelSize().height, QImage::Format_ARGB32_Premultiplied};
}

}  // namespace platform::qt
