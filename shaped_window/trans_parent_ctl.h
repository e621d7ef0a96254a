// TransParentCtl: the control that gives its host window the outline of a picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/event.h"
#include "platform/region.h"
#include "platform/user_control.h"

// The outline is the pixels of MaskPicture that differ from MaskColor. The control keeps no data of
// its own: each property is its surface's.
class TransParentCtl final : public platform::UserControl {
 public:
  TransParentCtl(platform::Form& host, const platform::UserControlDefinition& definition);

  // Both setters run Refresh, so other handlers may run inside them.
  platform::Picture MaskPicture() const { return UserControl::MaskPicture(); }
  void SetMaskPicture(platform::Picture picNew);
  platform::ColorValue MaskColor() const { return UserControl::MaskColor(); }
  void SetMaskColor(platform::ColorValue clrMaskColor);

  // Fits control and container to the mask picture, lets pending events run once, and gives the
  // container the control's outline. Without a mask picture it only gives it a rectangle.
  void Refresh();
  // A new copy of the control's outline; the top-left pixel alone if it has none.
  platform::WindowRegion hRgn() const;

  platform::Picture MouseIcon() const { return UserControl::MouseIcon(); }
  void SetMouseIcon(const platform::Picture& New_MouseIcon);
  std::int16_t MousePointer() const { return UserControl::MousePointer(); }
  void SetMousePointer(std::int16_t New_MousePointer);

  // The description text of a member; empty if it has none.
  static std::string_view Description(std::string_view member);

  // The surface's own events, passed on as they arrive.
  platform::MouseEvent MouseMove;
  platform::MouseEvent MouseDown;
  platform::MouseEvent MouseUp;
  platform::Event<> DblClick;

 private:
  void OnMouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;
  void OnMouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;
  void OnMouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;
  void OnDblClick() override;
  void OnReadProperties(platform::PropertyBag& saved) override;
  void OnWriteProperties(platform::PropertyBag& saved) override;

  void ShapeContainerToPicture();
  void ShapeContainerToRectangle();
  platform::Object& Container();
};
