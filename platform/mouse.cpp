#include "platform/mouse.h"

namespace platform {

std::vector<MouseReport> Mouse::Interpret(const MouseReport& report) {
  std::vector<MouseReport> events;
  const auto release = [&](int buttons) {
    for (int button = 1; button <= held_; button *= 2) {
      if ((held_ & buttons & button) == 0) continue;
      events.push_back({MouseReport::kRelease, button, report.keys, last_place_});
    }
    held_ &= ~buttons;
  };

  if (report.kind != MouseReport::kTakenAway) last_place_ = report.on_screen;
  switch (report.kind) {
    case MouseReport::kPress:
    case MouseReport::kDoublePress:
      release(report.buttons);
      held_ |= report.buttons;
      events.push_back(report);
      break;
    case MouseReport::kMove:
      release(~report.buttons);
      events.push_back(report);
      break;
    case MouseReport::kRelease:
      release(report.buttons);
      break;
    case MouseReport::kTakenAway:
      release(held_);
      break;
  }
  return events;
}

}  // namespace platform
