#include "platform/controls.h"

#include "platform/program.h"

namespace platform {

CommandButton::CommandButton(Form& form, const ButtonDefinition& definition,
                             const Callback& on_click) {
  form.window_->AddButton({.bounds = TwipsToPixels(definition.bounds),
                           .caption = definition.caption,
                           .tooltip = definition.tooltip,
                           .on_click = Program::Current().Loop().Queued(on_click)});
}

TextBox::TextBox(Form& form, const TextBoxDefinition& definition)
    : write_(form.window_->AddTextBox({.bounds = TwipsToPixels(definition.bounds),
                                       .tooltip = definition.tooltip,
                                       .text_color = ToPixel(definition.text_color),
                                       .back_color = ToPixel(definition.back_color)})) {}

}  // namespace platform
