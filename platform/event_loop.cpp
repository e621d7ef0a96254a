#include "platform/event_loop.h"

#include <utility>

namespace platform {

void EventLoop::After(std::chrono::milliseconds delay, const Callback& handler) {
  desktop_.StartTimer(delay, Queued(handler));
}

void EventLoop::Defer(Callback action) { deferred_.push_back(std::move(action)); }

void EventLoop::RunPendingEvents() {
  RunDeferred();
  desktop_.Poll();
  // Counted from the start of the program, because a handler may deliver some of these itself.
  const std::uint64_t last = delivered_ + queue_.size();
  while (delivered_ < last) DeliverNext();
}

void EventLoop::Run() {
  for (;;) {
    RunPendingEvents();
    if (queue_.empty()) desktop_.Wait();
  }
}

void EventLoop::Post(Callback event) {
  queue_.push_back(std::move(event));
  desktop_.Wake();
}

void EventLoop::DeliverNext() {
  const Callback event = std::move(queue_.front());
  queue_.pop_front();
  ++delivered_;

  const bool nested = std::exchange(in_handler_, true);
  if (!nested) ++turn_;
  event();
  in_handler_ = nested;
  RunDeferred();
}

void EventLoop::RunDeferred() {
  for (const Callback& action : std::exchange(deferred_, {})) action();
}

}  // namespace platform
