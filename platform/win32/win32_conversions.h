// The layer's values as Windows wants them, and Windows' handles as C++ wants them.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/color.h"
#include "platform/failure.h"
#include "platform/units.h"

namespace platform::win32 {

inline std::wstring ToWin32(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  const auto size = static_cast<int>(text.size());
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size)));
  return wide;
}

inline COLORREF ToWin32(Pixel pixel) { return RGB(Red(pixel), Green(pixel), Blue(pixel)); }

inline Rect FromWin32(RECT rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Windows says that it could not create something by returning no handle.
template <typename Handle>
Handle Created(Handle handle) {
  if (handle == nullptr) throw Failure("Windows could not create a window or a drawing object.");
  return handle;
}

struct Release {
  void operator()(HWND window) const { DestroyWindow(window); }
  void operator()(HICON icon) const { DestroyIcon(icon); }
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <typename Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release>;

}  // namespace platform::win32
