// Stage: a fresh desktop with the real program on it, and what a user does and sees there.
#pragma once

#include <optional>
#include <string>

#include "tests/desktop/process.h"
#include "tests/desktop/x_server.h"

inline constexpr platform::Pixel kBackdrop = platform::Rgb(90, 111, 132);
inline constexpr platform::Pixel kBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Pixel kYellow = platform::Rgb(255, 255, 0);

inline constexpr platform::Point kCentred{390, 283};
inline constexpr platform::Size kMainSize{499, 233};
inline constexpr platform::Size kHoroSize{241, 132};
inline constexpr platform::Size kBulbSize{25, 34};

// From the main window's top-left corner.
inline constexpr platform::Point kHoroOffset{203, 37};
inline constexpr platform::Point kBulbOffset{47, -13};
inline constexpr platform::Point kGlass = kBulbOffset + platform::Point{14, 14};
inline constexpr platform::Point kNose{58, 81};
inline constexpr platform::Point kHands{58, 156};
inline constexpr platform::Point kBubble{320, 20};

enum class Pose { kAlone, kSpeaking };

// AUGUR_DESKTOP chooses it: "openbox" (the default), "metacity", "kwin", or "wine" for Openbox with
// the Windows program that AUGUR_WINDOWS_PROGRAM names.
class Stage {
 public:
  Stage();
  ~Stage();

  bool UnderWine() const { return desktop_ == "wine"; }
  static std::string LinuxProgram();
  // Returns at once. `settings` are of the form NAME=value.
  void Launch(Words settings = {}, const Words& arguments = {});
  const Process& Program() const { return *program_; }

  // These take places on the wizard, wherever he now stands.
  void Click(platform::Point on_wizard, int times = 1);
  void DoubleClick(platform::Point on_wizard = kHands) { Click(on_wizard, 2); }
  // One burst of `steps` moves along a straight line, to a place on the screen.
  void Drag(platform::Point on_wizard, platform::Point to, XServer::Button button = XServer::kLeft,
            int steps = 20);
  platform::Pixel PixelAt(platform::Point on_wizard);
  // The line of the text box that holds the fortune's heading; empty while that is blank.
  std::vector<platform::Pixel> Heading();

  // How the whole screen differs from the wizard in that pose on the bare backdrop; empty if not.
  std::string Difference(Pose pose);
  // Takes the pointer off him, so that no tooltip comes, and waits until there is no difference.
  void AwaitScene(Pose pose);

  XServer x;
  // Where the main window's top-left corner ought to be.
  platform::Point place = kCentred;

 private:
  std::string desktop_;
  Process manager_;
  std::optional<Process> program_;
};
