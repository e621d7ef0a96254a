// Mouse: decides which mouse events follow from a backend's reports.
#pragma once

#include <vector>

#include "platform/backend.h"

namespace platform {

class Mouse {
 public:
  // The events for one report. Every press gets exactly one release, even if the desktop took the
  // mouse away or kept the release to itself; kTakenAway itself is never among them.
  std::vector<MouseReport> Interpret(const MouseReport& report);

  bool AnyButtonHeld() const { return held_ != 0; }

 private:
  int held_ = 0;
  Point last_place_;
};

}  // namespace platform
