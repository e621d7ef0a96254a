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

  // A window leaves only after it has been painted: a desktop that is told to hide what it has not
  // shown yet may show it all the same. And one that a single handler both shows and hides would be
  // gone before the screen is next drawn, so it stays for a glimpse. Nothing waits for either.
  void Hide();

  void OnPainted();
  // Every showing earns a window the keyboard, but in the middle of a drag that could cost the drag
  // its mouse. So the window claims it when it has come to rest, though never from another program.
  void OnRested();

 private:
  enum class State { kHidden, kShown, kLingering };

  void Leave();
  void WithdrawAfter(std::chrono::milliseconds delay);
  void Withdraw();

  Window& window_;
  EventLoop& loop_;
  State state_ = State::kHidden;
  bool painted_ = false;
  bool needs_glimpse_ = false;
  bool keyboard_due_ = false;
  std::uint64_t shown_in_turn_ = 0;
  std::uint64_t latest_timer_ = 0;
};

}  // namespace platform
