/*
 * Shapes the window that holds the control to the control's mask picture, and passes on its mouse
 * events and saved properties. A new mask picture or mask colour goes to the base class and then
 * through Refresh, which fits the container to the picture or, without one, gives it a rectangle.
 * The container is reached by member names at run time, so one that lacks a member shows it only
 * when the call fails. Each setter announces its change last.
 */
#include "shaped_window/trans_parent_ctl.h"

#include <array>
#include <utility>

#include "platform/program.h"
#include "platform/window_handle.h"

namespace {

constexpr platform::TwipSize kDesignSize{4800, 3600};

constexpr std::string_view kMaskColor = "MaskColor";
constexpr std::string_view kMaskPicture = "MaskPicture";
constexpr std::string_view kMouseIcon = "MouseIcon";
constexpr std::string_view kMousePointer = "MousePointer";

constexpr platform::ColorValue kDefaultMaskColor = platform::kButtonFace;
constexpr std::int16_t kDefaultMousePointer = 0;

constexpr std::int32_t kRedraw = -1;

}  // namespace

TransParentCtl::TransParentCtl(platform::Form& host,
                               const platform::UserControlDefinition& definition)
    : UserControl(host, definition, kDesignSize) {}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may replace the caller's picture.
void TransParentCtl::SetMaskPicture(platform::Picture picNew) {
  UserControl::SetMaskPicture(picNew);
  Refresh();
  SetPicture(picNew);
  AnnounceChange(kMaskPicture);
}

void TransParentCtl::SetMaskColor(platform::ColorValue clrMaskColor) {
  UserControl::SetMaskColor(clrMaskColor);
  Refresh();
  AnnounceChange(kMaskColor);
}

void TransParentCtl::SetMouseIcon(const platform::Picture& New_MouseIcon) {
  UserControl::SetMouseIcon(New_MouseIcon);
  AnnounceChange(kMouseIcon);
}

void TransParentCtl::SetMousePointer(std::int16_t New_MousePointer) {
  UserControl::SetMousePointer(New_MousePointer);
  AnnounceChange(kMousePointer);
}

std::string_view TransParentCtl::Description(std::string_view member) {
  if (member == kMouseIcon) return "Sets a custom mouse icon.";
  if (member == kMousePointer) {
    return "Returns/sets the type of mouse pointer displayed when over part of an object.";
  }
  return {};
}

void TransParentCtl::Refresh() {
  if (MaskPicture().Handle() != 0) {
    ShapeContainerToPicture();
  } else {
    ShapeContainerToRectangle();
  }
}

platform::WindowRegion TransParentCtl::hRgn() const {
  platform::WindowRegion region = platform::CreateRectRgn(0, 0, 1, 1);
  platform::GetWindowRgn(hWnd(), region);
  return region;
}

void TransParentCtl::ShapeContainerToPicture() {
  // Pictures are measured in HiMetric, 2540 to the inch, and controls in twips, 1440 to the inch:
  // a picture two inches wide makes Width 2880.
  Resize(platform::HiMetricToTwips(static_cast<float>(MaskPicture().Width())),
         platform::HiMetricToTwips(static_cast<float>(MaskPicture().Height())));

  bool supported = true;
  // Each step is tried by itself, so a container without a Width still gets its outline, and
  // several failures lead to one message at the end. Other kinds of exception pass through.
  const auto attempt = [&](const auto& step) {
    try {
      step();
    } catch (const platform::MemberFailure&) {
      supported = false;
    }
  };
  const std::array<platform::Value, 2> top_left{std::int16_t{0}, std::int16_t{0}};

  attempt([&] { Container().Let("Width", Width()); });
  attempt([&] { Container().Let("Height", Height()); });
  // The outline counts from the control's own corner and is given to the container unchanged, so
  // the two corners have to meet.
  attempt([&] { HostWrapper().Call("Move", top_left); });
  // No mere attempt: whatever goes wrong in another handler is not the container's fault.
  platform::RunPendingEvents();
  attempt([&] {
    const std::int32_t window = platform::ToInt32(Container().Get("hWnd"));
    // The outline is read only now, after the pending events, so it includes what their handlers
    // have changed. The container takes over a copy and the control keeps its own.
    platform::SetWindowRgn(window, hRgn(), kRedraw);
  });

  if (!supported) platform::ShowMessage("The Container not support the methods");
}

void TransParentCtl::ShapeContainerToRectangle() {
  // At 96 dots per inch a pixel is 15 twips, so the design size of 4800 x 3600 gives 320 x 240
  // pixels.
  platform::WindowRegion rectangle = platform::CreateRectRgn(0, 0, platform::TwipsToPixels(Width()),
                                                             platform::TwipsToPixels(Height()));
  // Nothing is caught here: if the container has no hWnd, the failure reaches whoever called
  // Refresh.
  platform::SetWindowRgn(platform::ToInt32(Container().Get("hWnd")), std::move(rectangle), kRedraw);
}

platform::Object& TransParentCtl::Container() {
  return platform::ToObject(HostWrapper().Get("Container"));
}

void TransParentCtl::OnMouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
  MouseMove.Raise(Button, Shift, X, Y);
}

void TransParentCtl::OnMouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
  MouseDown.Raise(Button, Shift, X, Y);
}

void TransParentCtl::OnMouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
  MouseUp.Raise(Button, Shift, X, Y);
}

void TransParentCtl::OnDblClick() { DblClick.Raise(); }

void TransParentCtl::OnReadProperties(platform::PropertyBag& saved) {
  // The colour comes before the picture, so that the Refresh which the picture sets off already
  // works with the saved colour.
  SetMaskColor(platform::ToInt32(saved.Read(kMaskColor, kDefaultMaskColor)));
  SetMaskPicture(platform::ToPicture(saved.Read(kMaskPicture, platform::Picture())));
  SetMouseIcon(platform::ToPicture(saved.Read(kMouseIcon, platform::Picture())));
  // Calls the base class directly, so unlike the three properties above this one announces no
  // change.
  UserControl::SetMousePointer(platform::ToInt16(saved.Read(kMousePointer, kDefaultMousePointer)));
}

void TransParentCtl::OnWriteProperties(platform::PropertyBag& saved) {
  // The defaults must stay the same as in OnReadProperties, or a property left out for having its
  // default would come back with another value.
  saved.Write(kMaskColor, MaskColor(), kDefaultMaskColor);
  saved.Write(kMaskPicture, MaskPicture(), platform::Picture());
  saved.Write(kMouseIcon, MouseIcon(), platform::Picture());
  saved.Write(kMousePointer, UserControl::MousePointer(), kDefaultMousePointer);
}
