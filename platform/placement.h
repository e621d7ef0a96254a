// Placement: knows where a form's window stands.
#pragma once

#include "platform/backend.h"
#include "platform/event.h"
#include "platform/event_loop.h"
#include "platform/mouse.h"

namespace platform {

// A window stands where we last put it, not where the desktop has it so far: a move may take effect
// later, and a drag measured from the lagging place would count the same distance twice. Only once
// our moves have come to rest does the desktop's word count again.
//
// A window with an owner is put back if the desktop moves it on its own, as KWin does with one that
// is off the screen when a panel or its workspace changes. And it comes to rest after its owner, so
// that what it then asks of the desktop finds its owner an ordinary window again.
class Placement {
 public:
  Placement(Window& window, EventLoop& loop, const Mouse& mouse, const Placement* owner)
      : window_(window), loop_(loop), mouse_(mouse), owner_(owner) {}

  Point Position() const { return position_; }
  Size GetSize() const { return size_; }

  void Move(Point position);
  void Resize(Size size);

  void OnMoved();

  // The desktop has moved the window to this place on its own, as for a change of screens.
  Event<Point> Carried;
  Event<> Rested;

 private:
  void TakeDesktopsWord();
  void Apply();
  void PlaceWindow();
  void WatchForRest();

  Window& window_;
  EventLoop& loop_;
  const Mouse& mouse_;
  const Placement* owner_;
  Point position_;
  Size size_;
  bool at_rest_ = true;
  int quiet_intervals_ = 0;
};

}  // namespace platform
