// Presence: decides when a form's window comes onto the screen and when it leaves.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/backend.h"
#include "platform/event_loop.h"

namespace platform {

class Presence {
 public:
  Presence(Window& window, EventLoop& loop) : window_(window), loop_(loop) {}

  // Takes effect once the running handler has had its say, so that a window which is shown and
  // then moved is never seen at its old place.
  void Show();
  void Focus();

  // A window that one handler both shows and hides would be gone before the screen is next drawn.
  // Such a window stays for a glimpse after it has been painted; nothing waits for that.
  void Hide();

  void OnPainted();

 private:
  enum class State { kHidden, kShown, kLingering };

  void WithdrawAfter(std::chrono::milliseconds delay);
  void Withdraw();

  Window& window_;
  EventLoop& loop_;
  State state_ = State::kHidden;
  bool painted_ = false;
  std::uint64_t shown_in_turn_ = 0;
  std::uint64_t latest_timer_ = 0;
};

}  // namespace platform
