// The real program on a real desktop, driven and watched from outside.
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "resources/resources.h"
#include "tests/desktop/stage.h"
#include "tests/expected.h"

namespace platform {
void PrintTo(Point point, std::ostream* out) { *out << point.x << "," << point.y; }
}  // namespace platform

namespace {

using enum Pose;
using platform::Pixel;
using platform::Point;
using testing::Each;

constexpr const char* kMain = "Augur Of Quenlow";
constexpr const char* kHoro = "Form2";

// Love, Life, Wealth, Birthday and X, from the main window's corner.
constexpr std::array<Point, 5> kButtons{
    {{231, 157}, {275, 157}, {323, 157}, {379, 157}, {423, 157}}};

constexpr Point kTextBox{323, 120};

class Journey : public testing::Test, protected Stage {
 protected:
  void Start(Pose pose) {
    Launch();
    AwaitScene(kAlone);
    AwaitWineToFind(kHands, kAlone);
    if (pose == kAlone) return;
    Toggle(kSpeaking);
    AwaitWineToFind(kTextBox, kSpeaking);
  }

  // For a moment Wine may take a new window to stand at 0,0, and lose the clicks on it. A tooltip
  // shows that it knows better.
  void AwaitWineToFind(Point on_wizard, Pose pose) {
    if (!UnderWine()) return;
    EXPECT_TRUE(HasTooltip(on_wizard));
    AwaitScene(pose);
  }

  void Toggle(Pose pose) {
    DoubleClick();
    AwaitScene(pose);
  }

  // Any frame on the way may be caught, and none may hold the mask's green.
  void AwaitWithoutGreen(const std::string& what, const std::function<bool()>& condition) {
    Await(what, [&] {
      if (std::ranges::any_of(x.Capture().Pixels(), Greenish)) throw std::runtime_error("Green!");
      return condition();
    });
  }

  bool InTaskbar(const char* title) {
    const WindowId window = x.Find(title);
    return x.Lists(window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL") &&
           !x.Lists(window, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR");
  }

  // For a speaking wizard. The fortune's claim to the keyboard is his last request, so the manager
  // has then dealt with all the others. Under Wine the fortune cannot be found while out of sight.
  void AwaitRest() {
    Await("him to come to rest",
          [&] { return InTaskbar(kMain) && (UnderWine() || HasKeyboard(kHoro)); });
  }

  bool HasKeyboard(const char* title) {
    const WindowId window = x.Find(title);
    return window != 0 && x.Focused() == window;
  }

  // For what a late change of focus can undo: does it again now and then, until it has worked.
  static bool Insist(const std::function<void()>& action, const std::function<bool()>& worked) {
    std::chrono::steady_clock::time_point done;
    return Eventually([&] {
      if (std::chrono::steady_clock::now() - done > std::chrono::seconds(2)) {
        action();
        done = std::chrono::steady_clock::now();
      }
      return worked();
    });
  }

  bool HasTooltip(Point on_wizard) {
    const auto stir = [&] {
      for (const int slide : {1, 0}) x.MovePointer(place + on_wizard + Point{slide, 0});
    };
    return Insist(stir, [&] { return x.TooltipShowing(); });
  }

  // Qt activates a window again as it handles a press, which can undo a click milliseconds later.
  bool ClickActivates(Point on_wizard, const char* title) {
    return Insist([&] { Click(on_wizard); }, [&] { return HasKeyboard(title); });
  }

  void ClickTaskbarButton() { x.Request("_NET_ACTIVE_WINDOW", x.Find(kMain), {2}); }
};

TEST_F(Journey, AppearsAsTheWizardAloneWhateverHeIsStartedWith) {
  Launch({"QT_QPA_PLATFORM=wayland", "XDG_SESSION_TYPE=wayland"},
         {"-platform", "offscreen", "-geometry", "+0+0", "-title", "Other", "--help"});
  AwaitWithoutGreen("the wizard", [&] {
    if (PixelAt({300, 100}) != kBackdrop) throw std::runtime_error("A rectangle has flashed");
    return Difference(kAlone).empty();
  });
  EXPECT_THAT(x.PlacesOf(kMainSize), Each(kCentred));

  Await("the taskbar button", [&] { return InTaskbar(kMain); });
  const WindowId main = x.Find(kMain);
  EXPECT_EQ(PixelsIn(x.Outline(main)), FigureIn(resources::WizardAlone()));
  EXPECT_THAT(x.Numbers(main, "_NET_WM_ICON"), testing::SizeIs(testing::Ge(2 + 32 * 32)));
  constexpr long kMoveAndClose = 4 | 32;
  EXPECT_EQ(x.Numbers(main, "_MOTIF_WM_HINTS").at(1), kMoveAndClose);

  Click({30, 50});
  EXPECT_TRUE(Eventually([&] { return x.PressesOnOwnWindows() == 1; })) << "a click beside him";
  EXPECT_TRUE(HasTooltip(kHands));

  x.Request("_NET_CLOSE_WINDOW", main, {0, 2});
  EXPECT_EQ(Program().ExitStatus(), 0);
}

TEST_F(Journey, SpeaksAndFallsSilentUnderTheBulb) {
  Start(kAlone);
  // A busy machine can keep us from looking while the bulb is lit; we then look again.
  bool bulb_seen = false;
  for (int round = 0; round < 3 || (!bulb_seen && round < 50); ++round) {
    for (const Pose pose : {kSpeaking, kAlone}) {
      const std::size_t sightings = x.PlacesOf(kBulbSize).size();
      DoubleClick(pose == kSpeaking ? kHands : kBubble);
      x.MovePointer({0, 0});
      AwaitWithoutGreen("the bulb to come and go", [&] {
        bulb_seen = bulb_seen || PixelAt(kGlass) == kYellow;
        return x.PlacesOf(kBulbSize).size() > sightings && !x.Showing(kBulbSize) &&
               Difference(pose).empty();
      });
    }
  }
  EXPECT_TRUE(bulb_seen);
  EXPECT_THAT(x.PlacesOf(kBulbSize), Each(kCentred + kBulbOffset));
  EXPECT_THAT(x.PlacesOf(kHoroSize), Each(kCentred + kHoroOffset));

  Toggle(kSpeaking);
  EXPECT_EQ(PixelsIn(x.Outline(x.Find(kMain))), FigureIn(resources::WizardSpeaking()));
  EXPECT_TRUE(x.Lists(x.Find(kHoro), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
  x.Request("_NET_CLOSE_WINDOW", x.Find(kHoro), {0, 2});
  EXPECT_EQ(Program().ExitStatus(), 0);
}

TEST_F(Journey, ButtonsAnswerTheKeyboardAndTheMouse) {
  Start(kSpeaking);
  // Wine hears of each activation twice, and its late echo of the bulb's can undo the fortune's.
  if (UnderWine()) Click(kTextBox);
  Await("the keyboard", [&] { return HasKeyboard(kHoro); });
  std::vector<std::vector<Pixel>> headings;
  const auto await_new_heading = [&] {
    std::vector<Pixel> heading;
    Await("a new heading", [&] {
      heading = Heading();
      return !heading.empty() && std::ranges::count(headings, heading) == 0;
    });
    headings.push_back(heading);
  };
  await_new_heading();

  for (const char* key : {"Escape", "Return", "Tab"}) x.Type(key);
  for (int category = 1; category < 4; ++category) {
    x.Type("Tab");
    x.Type("space");
    await_new_heading();
  }
  for (std::size_t category = 0; category < 4; ++category) {
    Click(kButtons[category]);
    ASSERT_TRUE(Eventually([&] { return Heading() == headings[category]; })) << category;
  }

  EXPECT_TRUE(HasTooltip(kButtons[4]));
  Click(kButtons[4]);
  EXPECT_EQ(Program().ExitStatus(), 0);
}

TEST_F(Journey, BurstOfMovesEndsOnTheExactPixelWithoutOvershoot) {
  Start(kSpeaking);
  for (const auto button : {XServer::kLeft, XServer::kMiddle, XServer::kRight}) {
    const auto earlier = static_cast<std::ptrdiff_t>(x.PlacesOf(kMainSize).size());
    const Point from = place;
    Drag(kNose, place + kNose + Point{113, 71}, button, 400);
    AwaitScene(kSpeaking);
    const std::vector<Point> places = x.PlacesOf(kMainSize);
    for (const Point seen : std::span(places.begin() + earlier, places.end())) {
      ASSERT_TRUE(from.x <= seen.x && seen.x <= place.x && from.y <= seen.y && seen.y <= place.y)
          << seen.x << "," << seen.y;
    }
  }
}

TEST_F(Journey, GoesIntoEveryCornerAndSpeaksThere) {
  Start(kSpeaking);
  for (const Point corner : {Point{1279, 799}, {0, 0}, {1279, 0}, {0, 799}}) {
    Drag(kHands, {640, 400});
    AwaitScene(kSpeaking);
    Drag(kNose, corner);
    AwaitScene(kSpeaking);
    AwaitRest();
    EXPECT_EQ(Difference(kSpeaking), "");

    // The part of him that is still on the screen.
    const Point handle = kNose + Point{corner.x == 0 ? 12 : -12, corner.y == 0 ? 12 : -12};
    for (const Pose pose : {kAlone, kSpeaking}) {
      DoubleClick(handle);
      // With the bubble off the screen, both poses look the same. Under Wine we have found no sign
      // of a window that is out of sight.
      if (!UnderWine()) {
        Await("the toggle", [&] { return x.Showing(kHoroSize) == (pose == kSpeaking); });
      }
      if (pose == kSpeaking) AwaitRest();
      AwaitScene(pose);
    }
    Drag(handle, {500, 300});
    AwaitScene(kSpeaking);
  }
}

TEST_F(Journey, FortuneComesBackFromOffTheScreenAsItLeft) {
  Start(kSpeaking);
  const auto text = [&] {
    const Point corner = place + kHoroOffset + Point{8, 8};
    const platform::Picture lines = x.Capture({corner.x, corner.y, 225, 90});
    return std::vector(lines.Pixels().begin(), lines.Pixels().end());
  };
  Await("the fortune", [&] { return !Heading().empty(); });
  const std::vector<Pixel> told = text();
  const std::vector<Pixel> love = Heading();

  Drag(kHands, {1200, 700});
  AwaitScene(kSpeaking);
  AwaitRest();
  EXPECT_TRUE(std::ranges::is_sorted(x.PlacesOf(kHoroSize), {}, &Point::x))
      << "it was fetched back";

  x.MovePointer(place + kHands);
  x.Press(XServer::kRight);
  x.AwaitInput();
  for (const Point to : {kCentred, Point{1150, 300}, Point{200, 100}}) {
    place = to;
    x.MovePointer(place + kHands);
    Await("the drag to go on", [&] { return Difference(kSpeaking).empty(); });
  }
  EXPECT_TRUE(Eventually([&] { return text() == told; }));
  x.Release(XServer::kRight);

  Await("the keyboard", [&] { return HasKeyboard(kHoro); });
  EXPECT_TRUE(Eventually([&] {
    return x.Numbers(x.Find(kHoro), "_NET_WM_DESKTOP") ==
           x.Numbers(x.Find(kMain), "_NET_WM_DESKTOP");
  }));
  for (const char* key : {"Tab", "Tab", "space"}) x.Type(key);
  EXPECT_TRUE(Eventually([&] { return !Heading().empty() && Heading() != love; }));
}

TEST_F(Journey, FortuneIsNeverBuriedYetOthersCanCoverBoth) {
  Start(kSpeaking);
  Drag(kNose, {20, 300});
  AwaitScene(kSpeaking);
  AwaitRest();

  // KWin hides tool windows a moment after another program has become active. A tooltip takes
  // longer.
  constexpr Pixel kCover = platform::Rgb(200, 0, 200);
  const WindowId neighbour = x.OpenWindow({800, 100, 200, 200}, kCover, "NORMAL");
  x.Request("_NET_ACTIVE_WINDOW", neighbour, {2});
  Await("another program to be active", [&] { return x.Focused() == neighbour; });
  EXPECT_TRUE(HasTooltip(kButtons[4]));
  EXPECT_EQ(PixelAt(kHoroOffset), kBlue);
  x.MovePointer({0, 0});

  const WindowId cover = x.OpenWindow({0, 100, 600, 500}, kCover, "NORMAL");
  x.Request("_NET_ACTIVE_WINDOW", cover, {2});
  Await("both to be covered", [&] {
    return PixelAt(kHands) == kCover && PixelAt(kHoroOffset) == kCover && x.Focused() == cover;
  });

  ClickTaskbarButton();
  Await("both to come up",
        [&] { return PixelAt(kHands) != kCover && PixelAt(kHoroOffset) == kBlue; });

  for (const Point target : {kHands, kBubble}) {
    ASSERT_TRUE(ClickActivates(kButtons[0], kHoro));
    ASSERT_TRUE(ClickActivates(target, kMain));
    EXPECT_TRUE(Eventually([&] { return PixelAt(kHoroOffset) == kBlue; }));
  }
}

TEST_F(Journey, FortuneToldRightAfterADragOverTheEdgeIsNotBuried) {
  Start(kAlone);
  Drag(kNose, {20, 300});
  AwaitScene(kAlone);
  Toggle(kSpeaking);
  AwaitRest();
  Drag(kHands, {640, 400});
  AwaitScene(kSpeaking);
}

TEST_F(Journey, DragEndsWhenTheDesktopTakesTheMouseAway) {
  x.Request("_NET_NUMBER_OF_DESKTOPS", x.Root(), {2});
  Start(kAlone);
  x.MovePointer(place + kNose);
  x.Press();
  place = place + Point{30, 30};
  x.MovePointer(place + kNose);
  Await("the drag to begin", [&] { return Difference(kAlone).empty(); });

  x.Request("_NET_CURRENT_DESKTOP", x.Root(), {1});
  Await("another workspace", [&] { return x.Find(kMain) == 0; });
  x.Release();
  x.Request("_NET_CURRENT_DESKTOP", x.Root(), {0});
  AwaitScene(kAlone);
  Toggle(kSpeaking);
}

TEST_F(Journey, StormLeavesHimWholeAndNothingPiledUp) {
  Start(kSpeaking);
  const unsigned resources = x.ResourceCount(x.Find(kMain));
  ASSERT_GT(resources, 0);

  std::minstd_rand random(7);
  const auto nearby = [&] {
    return kHands + Point{static_cast<int>(random() % 9) - 4, static_cast<int>(random() % 9) - 4};
  };
  for (int step = 0; step < 150; ++step) {
    if (random() % 3 == 0) Click(nearby());
    if (random() % 3 == 0) DoubleClick(nearby());
    if (random() % 3 == 0) {
      // There and back, so that we know where he is even if a press misses him.
      const auto button = static_cast<XServer::Button>(1 + random() % 3);
      const Point grab = place + nearby();
      x.MovePointer(grab);
      x.Press(button);
      for (const Point to : {place + nearby(), place + nearby(), grab}) x.MovePointer(to);
      x.Release(button);
      x.AwaitInput();
    }
    if (random() % 2 == 0) x.Capture();  // A breath, in which he catches up a little.
  }

  // He takes events in order, so once he has followed this last drag the storm is behind him. Where
  // a manager fell far behind, a press has grabbed him a few pixels from where we thought he was.
  Drag(kNose, {200, 200});
  x.MovePointer({0, 0});
  EXPECT_TRUE(Eventually([&] {
    place = x.PlacesOf(kMainSize).back();
    return place.x < 200 && (Difference(kAlone).empty() || Difference(kSpeaking).empty());
  }));
  EXPECT_TRUE(Eventually([&] { return x.ResourceCount(x.Find(kMain)) <= resources; }));
}

using Linux = Journey;

TEST_F(Linux, WholeSceneScalesWithoutAGreenFringe) {
  for (const int percent : {150, 200}) {
    const auto scaled = [&](Point at) { return Point{at.x * percent / 100, at.y * percent / 100}; };
    Launch({"QT_SCALE_FACTOR=" + std::to_string(percent / 100.0)});
    const Point size = scaled({kMainSize.width, kMainSize.height});
    place = {(kScreen.width - size.x) / 2, (kScreen.height - size.y) / 2};
    Await("the wizard", [&] {
      return PixelAt(scaled({40, 224})) != kBackdrop && x.Find(kMain) != 0;
    });

    DoubleClick(scaled(kHands));
    AwaitWithoutGreen("the fortune on the bubble", [&] {
      const Point corner = kHoroOffset + Point{kHoroSize.width, kHoroSize.height};
      return PixelAt(scaled(corner - Point{4, 4})) == platform::Rgb(255, 255, 255) &&
             PixelAt(scaled(corner + Point{-10, 3})) == platform::Rgb(0, 128, 255);
    });
    EXPECT_FALSE(std::ranges::any_of(x.Capture().Pixels(), Greenish));
    Click(scaled(kButtons[4]));
    ASSERT_EQ(Program().ExitStatus(), 0);
    Await("the screen to clear", [&] { return PixelAt(scaled(kHands)) == kBackdrop; });
  }
}

TEST_F(Linux, BubbleLeavesNothingForACompositorThatIgnoresTheOutline) {
  Start(kAlone);
  const WindowId main = x.Find(kMain);
  x.Buffer(main);
  Toggle(kSpeaking);
  Toggle(kAlone);

  const platform::Picture buffer = x.CaptureBuffer(main, kMainSize);
  const PixelSet wizard = FigureIn(resources::WizardAlone());
  const auto wrong = [&](const auto& at) {
    const bool clear = buffer.At(at.first, at.second) == 0;
    return clear == wizard.contains(at);
  };
  EXPECT_EQ(std::ranges::count_if(FigureIn(resources::WizardSpeaking()), wrong), 0);
}

TEST(LinuxWithoutDisplay, SaysWhatIsMissingInOneLine) {
  for (const auto& [setting, reason] :
       {std::pair{"--unset=DISPLAY", "DISPLAY is not set. X11 or Xwayland is needed."},
        {"DISPLAY=:54321", "the X server :54321 cannot be reached."}}) {
    const Process program({setting, Stage::LinuxProgram()});
    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_EQ(program.Output(), std::string("Augur Of Quenlow: No display: ") + reason + "\n");
  }
}

}  // namespace
