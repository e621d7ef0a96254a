// The standard controls. The Tab key visits a form's controls in the order of their creation.
#pragma once

#include <string_view>

#include "platform/backend.h"
#include "platform/form.h"

namespace platform {

struct ButtonDefinition {
  TwipRect bounds;
  std::string_view caption;
  std::string_view tooltip;
};

class CommandButton {
 public:
  CommandButton(Form& form, const ButtonDefinition& definition, const Callback& on_click);
};

struct TextBoxDefinition {
  TwipRect bounds;
  std::string_view tooltip;
  ColorValue text_color;
  ColorValue back_color;
};

// Read-only, with centred lines and neither border nor scroll bars.
class TextBox {
 public:
  TextBox(Form& form, const TextBoxDefinition& definition);

  void SetText(std::string_view text) { write_(text); }

 private:
  TextWriter write_;
};

// Only holds its picture: it lies beneath a control that covers the form, so it is never drawn.
struct ImageHolder {
  Picture picture;
};

}  // namespace platform
