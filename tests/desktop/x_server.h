// XServer: a private Xvfb, with hands to drive it and eyes to look at it from outside the program.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "tests/desktop/process.h"

using WindowId = unsigned long;

inline constexpr platform::Rect kScreen{0, 0, 1280, 800};

class XServer {
 public:
  enum Button { kLeft = 1, kMiddle = 2, kRight = 3 };

  XServer();
  ~XServer();

  // The setting that sends a program here.
  std::string DisplaySetting() const { return "DISPLAY=" + name_; }

  // Input is sent as one burst, with the next question put to the server.
  void MovePointer(platform::Point place);
  void Press(Button button = kLeft);
  void Release(Button button = kLeft);
  void Type(const std::string& key);
  // A manager freezes the pointer at a press until it has dealt with it, and the server gives the
  // buttons that come meanwhile the latest position, not their own. No hand is that quick, so a
  // gesture waits for its input to get through before the next one moves the pointer.
  void AwaitInput();

  // A request to the window manager, as a taskbar or a pager would make it.
  void Request(const std::string& what, WindowId window, std::vector<long> arguments);
  // Another program's window, in one colour. Returns when the manager has shown it.
  WindowId OpenWindow(platform::Rect bounds, platform::Pixel color, const std::string& type);

  WindowId Root() const;
  // Among the windows that the manager shows; 0 if there is none.
  WindowId Find(const std::string& title);
  WindowId Focused();
  bool Showing(platform::Size size);
  bool TooltipShowing();
  std::vector<long> Numbers(WindowId window, const std::string& property);
  bool Lists(WindowId window, const std::string& property, const std::string& atom);
  std::vector<platform::Rect> Outline(WindowId window);
  platform::Picture Capture(platform::Rect area = kScreen);
  // Gives the window a buffer of its own, as Xwayland does.
  void Buffer(WindowId window);
  // That whole buffer, outline or not, with its alpha channel: what a Wayland compositor is handed.
  platform::Picture CaptureBuffer(WindowId window, platform::Size size);
  // How many resources the server holds for the program that owns `window`.
  unsigned ResourceCount(WindowId window);

  // Every place at which a top-level window of that size has stood on the screen, however briefly.
  std::vector<platform::Point> PlacesOf(platform::Size size);
  // How many presses have reached the windows that OpenWindow made.
  int PressesOnOwnWindows();

 private:
  struct Connection;
  struct TopLevel {
    platform::Rect bounds;
    bool mapped = false;
    bool unmanaged = false;
  };

  void ReadEvents();
  bool Viewable(WindowId window);

  Process xvfb_;
  std::string name_;
  std::unique_ptr<Connection> x_;
  std::map<WindowId, TopLevel> top_levels_;
  std::vector<platform::Rect> sightings_;
  int presses_ = 0;
  platform::Point pointer_;
  unsigned held_ = 0;
};
