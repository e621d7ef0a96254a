// Event: what an object raises on those who subscribe to it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Raising is synchronous: every handler runs to its end inside Raise. Arguments that are declared
// as references reach the handlers as the raiser's own variables.
template <typename... Arguments>
class Event {
 public:
  using Handler = std::function<void(Arguments...)>;

  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }

  void Raise(Arguments... arguments) const {
    for (const Handler& handler : handlers_) handler(arguments...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
