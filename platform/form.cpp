#include "platform/form.h"

#include <utility>

#include "platform/program.h"

namespace platform {

Form::Form(const FormDefinition& definition)
    : owner_(definition.in_taskbar ? nullptr : Program::Current().StartUpForm()),
      window_(Program::Current().GetDesktop().NewWindow(SettingsFor(definition))),
      handle_(*window_),
      presence_(*window_, Program::Current().Loop()),
      placement_(*window_, Program::Current().Loop(), Program::Current().GetMouse(),
                 owner_ != nullptr ? &owner_->placement_ : nullptr),
      still_to_centre_(definition.starts_centred) {
  const Size size{TwipsToPixels(definition.size.width), TwipsToPixels(definition.size.height)};
  placement_.Resize(size);
  if (definition.back_color) {
    window_->SetPicture(DrawGraphics(size, *definition.back_color, definition.graphics));
  }
  if (owner_ != nullptr) {
    placement_.Rested.Subscribe([this] { presence_.OnRested(); });
    owner_->placement_.Carried.Subscribe(
        [this](Point owners_place) { placement_.Move(owners_place + offset_from_owner_); });
  }
}

WindowSettings Form::SettingsFor(const FormDefinition& definition) {
  EventLoop& loop = Program::Current().Loop();
  return {.caption = definition.caption,
          .icon = definition.icon != nullptr ? definition.icon() : Picture(),
          .owner = owner_ != nullptr ? owner_->window_.get() : nullptr,
          .reports = {.on_painted = loop.Queued([this] { presence_.OnPainted(); }),
                      .on_moved = loop.Queued([this] { placement_.OnMoved(); }),
                      .on_close_request = loop.Queued(EndProgram)}};
}

void Form::Show() {
  if (std::exchange(still_to_centre_, false)) {
    const Rect screen = Program::Current().GetDesktop().Screen();
    const Size size = placement_.GetSize();
    placement_.Move({screen.left + (screen.width - size.width) / 2,
                     screen.top + (screen.height - size.height) / 2});
  }
  presence_.Show();
}

void Form::Move(double left, double top) {
  placement_.Move({TwipsToPixels(left), TwipsToPixels(top)});
  if (owner_ != nullptr) offset_from_owner_ = placement_.Position() - owner_->placement_.Position();
}

Value Form::Get(std::string_view member) {
  if (member != "hWnd") throw MemberFailure(member);
  return handle_.Number();
}

void Form::Let(std::string_view member, const Value& value) {
  const int length = AcceptTwips(member, value);
  if ((member != "Width" && member != "Height") || length < 0) throw MemberFailure(member);
  Size size = placement_.GetSize();
  (member == "Width" ? size.width : size.height) = length;
  placement_.Resize(size);
}

}  // namespace platform
