/*
 * Gives a window its outline as a GDI region and reads it back as a list of rectangles. Setting
 * merges the rectangles into one region and hands that to Windows; reading has Windows copy the
 * window's region into one made here and unpacks its raw data. The functions fetched through Bind
 * are looked up once, at first use, and kept in static pointers.
 */
#include "platform/win32/win32_outline.h"

#include <span>
#include <string>
#include <vector>

#include "platform/win32/win32_conversions.h"

namespace platform::win32 {
namespace {

template <typename Function>
Function* Bind(const wchar_t* library, const char* name) {
  // GetModuleHandleW finds only a library that is already loaded and adds no reference, so there
  // is nothing to free.
  const FARPROC address = GetProcAddress(GetModuleHandleW(library), name);
  if (address == nullptr) throw Failure(std::string("Windows lacks the function ") + name + ".");
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

// Windows wants edges, not sizes: left 10, top 20, width 30 and height 40 become the corners 10,20
// and 40,60.
Owned<HRGN> NewRegion(Rect rect) {
  static auto* const create = Bind<decltype(::CreateRectRgn)>(L"gdi32", "CreateRectRgn");
  return Owned<HRGN>(
      Created(create(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height)));
}

}  // namespace

void SetOutlineOf(HWND window, const std::optional<WindowRegion>& outline, bool redraw) {
  static auto* const set = Bind<decltype(::SetWindowRgn)>(L"user32", "SetWindowRgn");
  Owned<HRGN> region;
  // Without an outline the region stays null, which makes Windows show the whole window. An
  // outline without rectangles gives an empty region instead, and nothing of the window shows.
  if (outline) {
    region = NewRegion({});
    for (const Rect rect : outline->rects) {
      CombineRgn(region.get(), region.get(), NewRegion(rect).get(), RGN_OR);
    }
  }
  // Only a call that succeeds takes the region over.
  if (set(window, region.get(), redraw ? TRUE : FALSE) != 0) static_cast<void>(region.release());
}

std::optional<WindowRegion> OutlineOf(HWND window) {
  static auto* const get = Bind<decltype(::GetWindowRgn)>(L"user32", "GetWindowRgn");
  const Owned<HRGN> region = NewRegion({});
  // ERROR is also the answer for a window that has no region.
  if (get(window, region.get()) == ERROR) return std::nullopt;

  // The data is a header, as long as two rectangles, and then the rectangles.
  const DWORD size = GetRegionData(region.get(), 0, nullptr);
  // Three rectangles take 32 + 3 * 16 = 80 bytes, so five elements, of which the loop below skips
  // the first two.
  std::vector<RECT> data(size / sizeof(RECT));
  if (size == 0 ||
      GetRegionData(region.get(), size, reinterpret_cast<RGNDATA*>(data.data())) == 0) {
    return std::nullopt;
  }
  WindowRegion outline;
  for (const RECT rect : std::span(data).subspan(sizeof(RGNDATAHEADER) / sizeof(RECT))) {
    outline.rects.push_back(FromWin32(rect));
  }
  return outline;
}

}  // namespace platform::win32
