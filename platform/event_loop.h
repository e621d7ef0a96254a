// EventLoop: the queue between what a desktop reports and the handlers that it sets off.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/backend.h"

namespace platform {

class EventLoop {
 public:
  explicit EventLoop(Desktop& desktop) : desktop_(desktop) {}

  // A callback for the backend: calling it queues `handler` with the arguments of that call.
  auto Queued(auto handler) {
    return [this, handler](auto... arguments) {
      Post([handler, arguments...] { handler(arguments...); });
    };
  }

  void After(std::chrono::milliseconds delay, const Callback& handler);

  // Runs `action` as soon as the running handler ends, or lets pending events run.
  void Defer(Callback action);

  // Delivers the events that are waiting now, not those that arrive meanwhile.
  void RunPendingEvents();

  // Returns only by what a handler throws.
  [[noreturn]] void Run();

  // Tells one outermost handler, together with all that runs inside it, from the next.
  std::uint64_t Turn() const { return turn_; }

 private:
  void Post(Callback event);
  void DeliverNext();
  void RunDeferred();

  Desktop& desktop_;
  std::deque<Callback> queue_;
  std::vector<Callback> deferred_;
  std::uint64_t delivered_ = 0;
  std::uint64_t turn_ = 0;
  bool in_handler_ = false;
};

}  // namespace platform
