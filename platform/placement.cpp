#include "platform/placement.h"

#include <utility>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kWatchInterval{100};
// A window that has not arrived after so many intervals is not going to.
constexpr int kMostIntervalsToArrive = 20;

}  // namespace

void Placement::Move(Point position) {
  position_ = position;
  Apply();
}

void Placement::Resize(Size size) {
  if (std::exchange(size_, size) != size) Apply();
}

void Placement::OnMoved() {
  if (!at_rest_) return;
  if (owner_ == nullptr) {
    TakeDesktopsWord();
  } else if (window_.Position() != position_) {
    Apply();
  }
}

void Placement::TakeDesktopsWord() {
  const Point position = window_.Position();
  if (std::exchange(position_, position) != position) Carried.Raise(position);
}

void Placement::Apply() {
  PlaceWindow();
  quiet_intervals_ = 0;
  if (std::exchange(at_rest_, false)) WatchForRest();
}

void Placement::PlaceWindow() {
  window_.SetBounds({position_.x, position_.y, size_.width, size_.height});
}

void Placement::WatchForRest() {
  loop_.After(kWatchInterval, [this] {
    const bool owner_moving = owner_ != nullptr && !owner_->at_rest_;
    if (quiet_intervals_++ == 0 || mouse_.AnyButtonHeld() || owner_moving) {
      WatchForRest();
    } else if (window_.Position() != position_ && quiet_intervals_ < kMostIntervalsToArrive) {
      // Some desktops pull a window onto the screen as they show it, but obey when asked again.
      PlaceWindow();
      WatchForRest();
    } else {
      at_rest_ = true;
      window_.Rest();
      TakeDesktopsWord();
      Rested.Raise();
    }
  });
}

}  // namespace platform
