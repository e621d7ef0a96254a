/*
 * Gives a control a surface inside its host form and keeps its bounds, pictures and mask. Mouse
 * reports come in through the program's loop, are interpreted as events and go out to the derived
 * class's handlers in twips. Load and Save handle the size themselves and leave the other keys to
 * the derived class, while Wrapper lets the control reach its host by member names.
 */
#include "platform/user_control.h"

#include <optional>

#include "platform/program.h"

namespace platform {
namespace {

constexpr std::string_view kWidthKey = "_extentx";
constexpr std::string_view kHeightKey = "_extenty";

}  // namespace

// window_ must stay declared before handle_, which is made from it. The mouse callback holds this
// object's address.
UserControl::UserControl(Form& host, const UserControlDefinition& definition, TwipSize design_size)
    : host_(host),
      window_(host.window_->AddSurface(
          {.tooltip = definition.tooltip,
           .on_mouse = Program::Current().Loop().Queued(
               [this](const MouseReport& report) { OnMouseReport(report); })})),
      handle_(*window_) {
  SetBounds(TwipsToPixels(
      {definition.position.x, definition.position.y, design_size.width, design_size.height}));
}

void UserControl::Load(PropertyBag saved) {
  const auto read_length = [&](std::string_view key, int pixels) {
    // Rounding to HiMetric does not change the size: 100 pixels are saved as 2646, which is read
    // as about 1500.09 twips and gives 100 pixels again.
    return HiMetricToTwips(static_cast<float>(ToInt32(saved.Read(key, PixelsToHiMetric(pixels)))));
  };
  Resize(read_length(kWidthKey, bounds_.width), read_length(kHeightKey, bounds_.height));
  // Comes after Resize, so that the derived class already finds the loaded Width and Height.
  OnReadProperties(saved);
}

PropertyBag UserControl::Save() {
  PropertyBag saved{{kWidthKey, PixelsToHiMetric(bounds_.width)},
                    {kHeightKey, PixelsToHiMetric(bounds_.height)}};
  OnWriteProperties(saved);
  return saved;
}

void UserControl::SetMaskPicture(const Picture& picture) {
  mask_picture_ = picture;
  UpdateOutline();
}

void UserControl::SetMaskColor(ColorValue color) {
  mask_color_ = color;
  UpdateOutline();
  // The spread edges depend on the mask colour, so the picture shown has to be made again.
  SetPicture(picture_);
}

void UserControl::SetPicture(const Picture& picture) {
  // The picture is kept as given, without spread edges, so that a later change of colour starts
  // from the original.
  picture_ = picture;
  const bool masked = picture.Handle() != 0 && mask_picture_.Handle() != 0;
  window_->SetPicture(masked ? picture.WithEdgesSpreadOver(ToPixel(mask_color_)) : picture);
}

void UserControl::Resize(float width, float height) {
  SetBounds({bounds_.left, bounds_.top, TwipsToPixels(width), TwipsToPixels(height)});
}

void UserControl::SetBounds(Rect bounds) {
  bounds_ = bounds;
  window_->SetBounds(bounds);
}

void UserControl::UpdateOutline() {
  std::optional<WindowRegion> outline;
  // Without a mask picture there is no outline at all, which differs from a region without
  // rectangles: that would leave nothing to see.
  if (mask_picture_.Handle() != 0) outline = OutlineOf(mask_picture_, ToPixel(mask_color_));
  window_->SetOutline(std::move(outline), /*redraw=*/false);
}

void UserControl::OnMouseReport(const MouseReport& report) {
  for (const MouseReport& event : Program::Current().GetMouse().Interpret(report)) {
    // Worked out anew for each event, since a handler may have moved the control through
    // HostWrapper.
    const Point corner = host_.placement_.Position() + Point{bounds_.left, bounds_.top};
    auto Button = static_cast<std::int16_t>(event.buttons);
    auto Shift = static_cast<std::int16_t>(event.keys);
    // These are copies because handlers take references and may write to them. A pointer 30 pixels
    // right of the corner gives 450.
    float X = PixelsToTwips(event.on_screen.x - corner.x);
    float Y = PixelsToTwips(event.on_screen.y - corner.y);

    if (event.kind == MouseReport::kMove) OnMouseMove(Button, Shift, X, Y);
    if (event.kind == MouseReport::kPress) OnMouseDown(Button, Shift, X, Y);
    if (event.kind == MouseReport::kRelease) OnMouseUp(Button, Shift, X, Y);
    if (event.kind == MouseReport::kDoublePress) OnDblClick();
  }
}

Value UserControl::Wrapper::Get(std::string_view member) {
  if (member != "Container") throw MemberFailure(member);
  return &control_.host_;
}

void UserControl::Wrapper::Call(std::string_view member, std::span<const Value> arguments) {
  if (member != "Move" || arguments.size() != 2) throw MemberFailure(member);
  // Both arguments are converted before anything moves, so a refused one leaves the control where
  // it was.
  control_.SetBounds({AcceptTwips(member, arguments[0]), AcceptTwips(member, arguments[1]),
                      control_.bounds_.width, control_.bounds_.height});
}

}  // namespace platform
