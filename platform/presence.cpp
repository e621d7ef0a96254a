#include "platform/presence.h"

#include <utility>

namespace platform {
namespace {

// Four frames at 60 Hz.
constexpr std::chrono::milliseconds kGlimpse{67};
// A window that lies off the screen may never be painted.
constexpr std::chrono::milliseconds kLongestWaitForPaint{500};

}  // namespace

void Presence::Show() {
  if (state_ == State::kShown) return;
  if (state_ == State::kHidden) {
    painted_ = false;
    loop_.Defer([this] { window_.Show(); });
  }
  state_ = State::kShown;
  shown_in_turn_ = loop_.Turn();
}

void Presence::Focus() {
  loop_.Defer([this] { window_.Focus(); });
}

void Presence::Hide() {
  if (state_ != State::kShown) return;
  if (shown_in_turn_ == loop_.Turn()) {
    state_ = State::kLingering;
    WithdrawAfter(painted_ ? kGlimpse : kLongestWaitForPaint);
  } else {
    Withdraw();
  }
}

void Presence::OnPainted() {
  const bool first_paint = !std::exchange(painted_, true);
  if (first_paint && state_ == State::kLingering) WithdrawAfter(kGlimpse);
}

void Presence::WithdrawAfter(std::chrono::milliseconds delay) {
  loop_.After(delay, [this, timer = ++latest_timer_] {
    if (timer == latest_timer_ && state_ == State::kLingering) Withdraw();
  });
}

void Presence::Withdraw() {
  state_ = State::kHidden;
  window_.Hide();
}

}  // namespace platform
