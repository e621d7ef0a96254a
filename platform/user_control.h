// UserControl: the surface on which a control of the program's own is built.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/backend.h"
#include "platform/event.h"
#include "platform/form.h"
#include "platform/property_bag.h"
#include "platform/window_handle.h"

namespace platform {

// Button, Shift, X and Y; the last two in twips from the control's top-left corner.
using MouseEvent = Event<std::int16_t&, std::int16_t&, float&, float&>;

struct UserControlDefinition {
  TwipPoint position{};
  std::string_view tooltip{};
};

class UserControl {
 public:
  UserControl(const UserControl&) = delete;
  UserControl& operator=(const UserControl&) = delete;
  virtual ~UserControl() = default;

  // For the host. Beside the control's own keys the set holds its size, in HiMetric.
  void Load(PropertyBag saved);
  PropertyBag Save();

 protected:
  UserControl(Form& host, const UserControlDefinition& definition, TwipSize design_size);

  // The surface's outline is the pixels of the mask picture that differ from the mask colour.
  Picture MaskPicture() const { return mask_picture_; }
  void SetMaskPicture(const Picture& picture);
  ColorValue MaskColor() const { return mask_color_; }
  void SetMaskColor(ColorValue color);
  // The picture that is seen inside the outline.
  void SetPicture(const Picture& picture);

  // Held as they are given; the pointer shown is always the desktop's own.
  Picture MouseIcon() const { return mouse_icon_; }
  void SetMouseIcon(const Picture& picture) { mouse_icon_ = picture; }
  std::int16_t MousePointer() const { return mouse_pointer_; }
  void SetMousePointer(std::int16_t kind) { mouse_pointer_ = kind; }

  // In twips, and always a whole number of pixels.
  float Width() const { return PixelsToTwips(bounds_.width); }
  float Height() const { return PixelsToTwips(bounds_.height); }
  void Resize(float width, float height);
  std::int32_t hWnd() const { return handle_.Number(); }

  // What the host keeps for this control: "Container" to read, and "Move" to call.
  Object& HostWrapper() { return wrapper_; }
  void AnnounceChange(std::string_view property) { host_.OnPropertyChanged(property); }

  // A double-click arrives as OnMouseDown, OnMouseUp, OnDblClick, OnMouseUp.
  virtual void OnMouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
  virtual void OnMouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
  virtual void OnMouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
  virtual void OnDblClick() = 0;
  virtual void OnReadProperties(PropertyBag& saved) = 0;
  virtual void OnWriteProperties(PropertyBag& saved) = 0;

 private:
  class Wrapper final : public Object {
   public:
    explicit Wrapper(UserControl& control) : control_(control) {}
    Value Get(std::string_view member) override;
    void Call(std::string_view member, std::span<const Value> arguments) override;

   private:
    UserControl& control_;
  };

  void SetBounds(Rect bounds);
  void UpdateOutline();
  void OnMouseReport(const MouseReport& report);

  Form& host_;
  Wrapper wrapper_{*this};
  std::unique_ptr<Window> window_;
  WindowHandle handle_;
  Rect bounds_;
  Picture mask_picture_;
  ColorValue mask_color_ = kButtonFace;
  Picture picture_;
  Picture mouse_icon_;
  std::int16_t mouse_pointer_ = 0;
};

}  // namespace platform
