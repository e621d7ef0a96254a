// Form: a borderless top-level window, measured in twips.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/placement.h"
#include "platform/presence.h"
#include "platform/value.h"
#include "platform/window_handle.h"

namespace platform {

struct FormDefinition {
  std::string_view caption;
  TwipSize size;
  // Without a back colour the form leaves all painting to its controls.
  std::optional<ColorValue> back_color = std::nullopt;
  std::span<const Graphic> graphics = {};
  Picture (*icon)() = nullptr;
  // A form without a taskbar button belongs to the start-up form: it lies above that form, and
  // goes along when the desktop moves it.
  bool in_taskbar = false;
  bool starts_centred = false;
};

// Program::Instance creates and owns the one instance of each derived class.
class Form : public Object {
 public:
  // Not modal.
  void Show();
  void Hide() { presence_.Hide(); }
  void SetFocus() { presence_.Focus(); }

  // The top-left corner on the screen. It always lies on a whole pixel.
  float Left() const { return PixelsToTwips(placement_.Position().x); }
  float Top() const { return PixelsToTwips(placement_.Position().y); }
  void Move(double left, double top);

  // As a container a form offers "hWnd" to read, and "Width" and "Height" to write.
  Value Get(std::string_view member) override;
  void Let(std::string_view member, const Value& value) override;

 protected:
  explicit Form(const FormDefinition& definition);

  // Runs once, when the form and its controls have been created.
  virtual void OnLoad() {}
  // A control on the form announces that it has changed a property.
  virtual void OnPropertyChanged(std::string_view /*property*/) {}

 private:
  friend class CommandButton;
  friend class Program;
  friend class TextBox;
  friend class UserControl;

  WindowSettings SettingsFor(const FormDefinition& definition);

  Form* owner_;
  Point offset_from_owner_;
  std::unique_ptr<Window> window_;
  WindowHandle handle_;
  Presence presence_;
  Placement placement_;
  bool still_to_centre_;
};

}  // namespace platform
