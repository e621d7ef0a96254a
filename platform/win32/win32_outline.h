// Outlines, through Windows' own region functions.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/region.h"

namespace platform::win32 {

void SetOutlineOf(HWND window, const std::optional<WindowRegion>& outline, bool redraw);
std::optional<WindowRegion> OutlineOf(HWND window);

}  // namespace platform::win32
