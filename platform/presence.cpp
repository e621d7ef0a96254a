#include "platform/presence.h"

#include <utility>

namespace platform {
namespace {

// Four frames at 60 Hz.
constexpr std::chrono::milliseconds kGlimpse{67};
// A window that lies off the screen may never be painted.
constexpr std::chrono::milliseconds kLongestWaitForPaint{3000};

}  // namespace

void Presence::Show() {
  keyboard_due_ = true;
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
  state_ = State::kLingering;
  needs_glimpse_ = shown_in_turn_ == loop_.Turn();
  if (painted_) {
    Leave();
  } else {
    WithdrawAfter(kLongestWaitForPaint);
  }
}

void Presence::OnPainted() {
  const bool first_paint = !std::exchange(painted_, true);
  if (first_paint && state_ == State::kLingering) Leave();
}

void Presence::OnRested() {
  const bool due = std::exchange(keyboard_due_, false) && state_ == State::kShown;
  if (due && window_.OtherHasKeyboard()) window_.Focus();
}

void Presence::Leave() {
  if (needs_glimpse_) {
    WithdrawAfter(kGlimpse);
  } else {
    Withdraw();
  }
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
