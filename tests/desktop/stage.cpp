/*
 * Sets up a window manager on a display of its own, starts the program there, plays the user's
 * pointer and compares the screen with pictures from the resources. The constructor returns once
 * the manager runs and a plain backdrop is up. `place` ties the rest together: clicks, captures
 * and expected pixels are counted from it, and Drag moves it to where the window should land.
 * Launch has to come before AwaitScene, which quotes the program's output when it fails.
 */
#include "tests/desktop/stage.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "resources/resources.h"
#include "tests/expected.h"

using platform::Picture;
using platform::Pixel;
using platform::Point;

namespace {

constexpr Pixel kWhite = platform::Rgb(255, 255, 255);

// A variable that is set but empty counts as set, so the fallback is not used for it.
std::string Setting(const char* name, const char* fallback = nullptr) {
  const char* value = std::getenv(name);
  if (value == nullptr && fallback == nullptr)
    throw std::runtime_error(std::string(name) + " is not set");
  return value != nullptr ? value : fallback;
}

// With their stock settings, whatever the user has chosen.
Words ManagerCommand(const std::string& desktop, const XServer& x) {
  if (desktop == "metacity") {
    return {x.DisplaySetting(), "GDK_BACKEND=x11",  "GSETTINGS_BACKEND=memory",
            "NO_AT_BRIDGE=1",   "dbus-run-session", "--",
            "metacity",         "--sm-disable",     "--compositor=none"};
  }
  // KWin would create a folder that is merely missing.
  const std::string no_settings = "XDG_CONFIG_HOME=/dev/null";
  if (desktop == "kwin") {
    return {x.DisplaySetting(), no_settings,        "XDG_CACHE_HOME=/dev/null",
            "KWIN_COMPOSE=N",   "dbus-run-session", "--",
            "kwin_x11"};
  }
  // Reached for "openbox", for "wine" and for a name that matches neither case above.
  return {x.DisplaySetting(), no_settings, "openbox", "--sm-disable"};
}

// With margin 1, the box of 241 by 132 admits x from 1 to 239 and y from 1 to 130.
bool Within(Point at, platform::Size size, int margin = 0) {
  return at.x >= margin && at.y >= margin && at.x < size.width - margin &&
         at.y < size.height - margin;
}

// At a place counted from the main window's corner. Empty where the toolkit's controls may paint.
std::optional<Pixel> ExpectedAt(Point at, Pose pose) {
  // Static, because this function runs for every pixel of the screen on every comparison.
  static const Picture alone = resources::WizardAlone();
  static const Picture speaking = resources::WizardSpeaking();
  if (!Within(at, kMainSize)) return kBackdrop;
  if (const Point on_horo = at - kHoroOffset;
      pose == Pose::kSpeaking && Within(on_horo, kHoroSize)) {
    // From the edge inwards: one blue pixel, two white ones, then the inside, where nothing is
    // expected.
    if (!Within(on_horo, kHoroSize, 1)) return kBlue;
    return Within(on_horo, kHoroSize, 3) ? std::nullopt : std::optional(kWhite);
  }
  const Pixel pixel = (pose == Pose::kSpeaking ? speaking : alone).At(at.x, at.y);
  return pixel == kMaskGreen ? kBackdrop : pixel;
}

}  // namespace

Stage::Stage()
    : desktop_(Setting("AUGUR_DESKTOP", "openbox")), manager_(ManagerCommand(desktop_, x)) {
  if (UnderWine()) Setting("WINEPREFIX");  // Never the user's own, which we would shut down.
  // A manager sets this property on the root window once it is in charge.
  if (!Eventually([&] { return !x.Numbers(x.Root(), "_NET_SUPPORTING_WM_CHECK").empty(); })) {
    throw std::runtime_error("The window manager did not start: " + manager_.Output());
  }
  x.OpenWindow(kScreen, kBackdrop, "DESKTOP");
  x.MovePointer({kScreen.width / 2, 0});
}

// Wine's own processes hold on to the display, and the next stage has another.
Stage::~Stage() {
  if (!UnderWine()) return;
  // ExitStatus waits for each command, so the kill is over before the wait begins. The program,
  // the manager and the display go only after this body, in that order.
  for (const char* action : {"--kill", "--wait"}) Process({"wineserver", action}).ExitStatus();
}

std::string Stage::LinuxProgram() { return AUGUR_PROGRAM; }

void Stage::Launch(Words settings, const Words& arguments) {
  Words command = std::move(settings);
  command.push_back(x.DisplaySetting());
  if (UnderWine()) {
    command.insert(command.end(), {"wine", Setting("AUGUR_WINDOWS_PROGRAM")});
  } else {
    command.push_back(LinuxProgram());
  }
  command.insert(command.end(), arguments.begin(), arguments.end());
  // An earlier program is ended before the new one starts.
  program_.emplace(command);
}

void Stage::Click(Point on_wizard, int times) {
  x.MovePointer(place + on_wizard);
  for (int click = 0; click < times; ++click) {
    x.Press();
    x.Release();
  }
  x.AwaitInput();
}

void Stage::Drag(Point on_wizard, Point to, XServer::Button button, int steps) {
  const Point from = place + on_wizard;
  x.MovePointer(from);
  x.Press(button);
  bool thawed = false;
  for (int step = 1; step <= steps; ++step) {
    // Multiplying before dividing makes the last step land exactly: 30 pixels in 20 steps give 1,
    // 3, 4 and finally 30.
    const Point way{(to.x - from.x) * step / steps, (to.y - from.y) * step / steps};
    x.MovePointer(from + way);
    // The moves of a frozen pointer would be merged into one. Only a real move shows the thaw.
    if (way != Point{} && !std::exchange(thawed, true)) x.AwaitInput();
  }
  x.Release(button);
  x.AwaitInput();
  // The grabbed spot ends under the pointer: gripped at 58,156 and dropped at 458,456, the
  // window's corner is due at 400,300.
  place = to - on_wizard;
}

Pixel Stage::PixelAt(Point on_wizard) {
  return x.Capture({place.x + on_wizard.x, place.y + on_wizard.y, 1, 1}).At(0, 0);
}

std::vector<Pixel> Stage::Heading() {
  const Point corner = place + kHoroOffset + Point{80, 8};
  const Picture line = x.Capture({corner.x, corner.y, 80, 18});
  const auto pixels = line.Pixels();
  // Blue text passes, as 0 + 100 is below 255; white and grey do not.
  const auto inked = [](Pixel pixel) { return platform::Red(pixel) + 100 < platform::Blue(pixel); };
  if (pixels.front() != kWhite || std::ranges::none_of(pixels, inked)) return {};
  return {pixels.begin(), pixels.end()};
}

std::string Stage::Difference(Pose pose) {
  const Picture screen = x.Capture();
  for (Point at; at.y < kScreen.height; ++at.y) {
    for (at.x = 0; at.x < kScreen.width; ++at.x) {
      const Pixel seen = screen.At(at.x, at.y);
      // Where nothing is expected, the seen pixel stands in for the expectation and so always
      // matches.
      if (seen != ExpectedAt(at - place, pose).value_or(seen)) {
        return "a wrong pixel at " + std::to_string(at.x) + "," + std::to_string(at.y);
      }
    }
  }
  return {};
}

void Stage::AwaitScene(Pose pose) {
  x.MovePointer({kScreen.width / 2, 0});
  std::string difference;
  // The text of the last failed comparison is kept outside the lambda for the error message.
  if (Eventually([&] { return (difference = Difference(pose)).empty(); })) return;
  throw std::runtime_error(std::string("Waited in vain for the wizard ") +
                           (pose == Pose::kAlone ? "alone" : "speaking") + " at " +
                           std::to_string(place.x) + "," + std::to_string(place.y) + ": " +
                           difference + "\n" + program_->Output());
}
