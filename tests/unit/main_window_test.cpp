// The whole program on the recording backend: start-up, the toggle and dragging.
#include <gmock/gmock.h>

#include <random>

#include "main_window/main_form.h"
#include "resources/resources.h"
#include "tests/expected.h"
#include "tests/unit/recording_backend.h"

namespace {

using namespace std::chrono_literals;
using enum platform::MouseReport::Kind;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using testing::ElementsAre;

// On the screen, while he stands at its centre.
constexpr Point kBelly{448, 430};

// The program is a member, so it exists before the constructor's body shows the main window. The
// second that passes there lets start-up finish before a test begins.
class Wizard : public testing::Test {
 protected:
  Wizard() {
    Main::Instance().Show();
    recording.Pass(1s);
  }

  // With whatever else has been made to happen waiting behind it.
  static void Settle() {
    // The log is cleared before anything waiting is delivered, so it afterwards holds what came of
    // the input queued just before. The five seconds are the recording's own time, not real time.
    recording.log.clear();
    recording.Pass(5s);
  }
  static void Toggle() {
    recording.DoubleClick(kBelly);
    Settle();
  }

  // Checks that nothing is left half done after a toggle: outline, picture and fortune agree on
  // whether he speaks, the bulb is gone, the fortune stands at its offset from him, and no timer
  // is pending.
  static void ExpectWhole(bool speaking) {
    static const platform::Picture alone = resources::WizardAlone();
    static const platform::Picture with_bubble = resources::WizardSpeaking();
    const platform::Picture& picture = speaking ? with_bubble : alone;
    const RecordedWindow& main = recording[std::string(kProgramName)];
    EXPECT_EQ(main.outline, platform::OutlineOf(picture, kMaskGreen));
    // This place lies inside the bubble, so its colour tells the two pictures apart.
    EXPECT_EQ(recording["surface"].picture.At(300, 100) == with_bubble.At(300, 100), speaking);
    EXPECT_FALSE(recording["Form1"].visible);
    EXPECT_EQ(recording["Form2"].visible, speaking);
    if (speaking) {
      EXPECT_EQ(recording["Form2"].Position(), main.Position() + (Point{203, 37}));
    }
    EXPECT_TRUE(recording.timers.empty());
  }

  platform::Program program{kProgramName};
};

TEST_F(Wizard, StartsAloneAndIsShownOnlyOnceHeHasHisShape) {
  const RecordedWindow& main = recording["Augur Of Quenlow"];
  // He and his surface are the two; the bulb and the fortune have no window until they are first
  // needed.
  EXPECT_EQ(recording.windows.size(), 2);
  // Being the last entry, the showing came after the outline was set; the other order would let
  // the bare rectangle be seen.
  EXPECT_EQ(recording.log.back(), "Augur Of Quenlow shown at 390,283");
  EXPECT_EQ(main.bounds, (Rect{390, 283, 499, 233}));
  EXPECT_EQ(recording["surface"].bounds, (Rect{0, 0, 499, 233}));
  EXPECT_EQ(PixelsIn(main.outline.value().rects), FigureIn(resources::WizardAlone()));
}

TEST_F(Wizard, DoubleClicksShowAndHideInOrderWithEachWindowAppearingInItsPlace) {
  Toggle();
  // The fortune gets its text before it is shown, and the bulb goes last. At 593,320 the fortune
  // is 203,37 from his own 390,283.
  EXPECT_THAT(recording.log, ElementsAre("surface outline", "Form1 shown at 437,270", "Form1 focus",
                                         "Augur Of Quenlow outline", "surface picture",
                                         "Form2 text", "Form2 shown at 593,320", "Form1 hidden"));
  ExpectWhole(true);
  EXPECT_EQ(recording["Form2"].owner, &recording["Augur Of Quenlow"]);

  // The click is merely queued here and is delivered in Toggle, after the log has been cleared,
  // which is why its text heads the list below.
  recording.Click("Form2", "Wealth");
  Toggle();
  EXPECT_THAT(recording.log, ElementsAre("Form2 text", "surface outline", "Form1 shown at 437,270",
                                         "Form1 focus", "Augur Of Quenlow outline",
                                         "surface picture", "Form2 hidden", "Form1 hidden"));
  ExpectWhole(false);

  Toggle();
  // The choice of Wealth does not outlast the hiding: the next showing starts with Love again.
  EXPECT_THAT(recording["Form2"].text, testing::StartsWith("Love\r\n\r\n"));
}

TEST_F(Wizard, BulbIsSeenOnEveryDoubleClickWithoutHoldingTheFortuneUp) {
  // Each further double-click comes 50 ms after the last, while the bulb is still up, and must
  // give it a fresh term: after the second one it is still visible at 100 ms from the first.
  for (const bool speaking : {true, false, true}) {
    recording.DoubleClick(kBelly);
    // No time passes, so the fortune must have changed without waiting for the bulb.
    recording.Pass(0ms);
    EXPECT_EQ(recording["Form2"].visible, speaking);
    recording.Pass(50ms);
    EXPECT_TRUE(recording["Form1"].visible);
  }
  recording.Pass(50ms);
  const RecordedWindow& bulb = recording["Form1"];
  EXPECT_FALSE(bulb.visible);

  ASSERT_EQ(bulb.picture.PixelSize(), (platform::Size{25, 34}));
  EXPECT_EQ(bulb.picture.At(0, 0), Rgb(255, 255, 255)) << "the ground";
  EXPECT_EQ(bulb.picture.At(12, 12), Rgb(255, 255, 0)) << "the glass";
  EXPECT_EQ(bulb.picture.At(6, 9), Rgb(255, 255, 255)) << "the glint, over the glass";
  EXPECT_EQ(bulb.picture.At(12, 28), Rgb(128, 128, 128)) << "the base";
}

// Both double-clicks are queued before either is handled, so the second one arrives while the
// first toggle is under way. It may draw a second text, hence the count of 2, but must not toggle
// back.
TEST_F(Wizard, NestedDoubleClickTogglesOnce) {
  for (const bool speaking : {true, false}) {
    recording.DoubleClick(kBelly);
    Toggle();
    ExpectWhole(speaking);
    EXPECT_EQ(std::ranges::count(recording.log, "Form2 text"), speaking ? 2 : 0);
  }
}

// The drag of 100,50 moves the fortune's place from 593,320 to 693,370, so that place must be
// worked out when it is shown, not when the toggle begins. The bulb keeps the place it was given.
TEST_F(Wizard, DragInsideTheToggleLeavesTheBulbBehindButNotTheFortune) {
  recording.DoubleClick(kBelly);
  recording.Mouse(kPress, kBelly);
  recording.Mouse(kMove, kBelly + Point{100, 50});
  recording.Mouse(kRelease, kBelly + Point{100, 50});
  Settle();
  EXPECT_THAT(recording.log, testing::Contains("Form2 shown at 693,370"));
  EXPECT_EQ(recording["Form1"].Position(), (Point{437, 270}));
}

// X is handled in the middle of the toggle and ends the program by an exception that passes
// through it. The log therefore stops at the bulb, and the click on Life, queued behind X, leaves
// no text.
TEST_F(Wizard, XInsideTheToggleEndsItThereAndThen) {
  Toggle();
  recording.DoubleClick(kBelly);
  recording.Click("Form2", "X");
  recording.Click("Form2", "Life");
  EXPECT_THROW(Settle(), platform::ProgramEnded);
  EXPECT_THAT(recording.log,
              ElementsAre("surface outline", "Form1 shown at 437,270", "Form1 focus"));
}

TEST_F(Wizard, EveryStepOfADragMovesBothWindowsExactlyThoughTheDesktopLags) {
  Toggle();
  RecordedWindow& main = recording["Augur Of Quenlow"];
  // From here on Position() answers with the old place whatever he is told, like a desktop that
  // has not caught up. Steps reckoned from that answer would go astray.
  main.kept_at = main.Position();
  recording.log.clear();
  recording.Mouse(kPress, kBelly, platform::kRightButton);
  // Each place is taken relative to the press: the last one, 0,0, gives 390 - 448 = -58 and 283 -
  // 430 = -147, and the fortune follows at 203,37 from there.
  for (const Point place : {kBelly, kBelly + Point{1, -1}, Point{0, 0}}) {
    recording.Mouse(kMove, place, platform::kRightButton);
    recording.Happen(main.reports.on_moved);
  }
  recording.Pass(5s);
  EXPECT_THAT(recording.log,
              ElementsAre("Augur Of Quenlow moved to 390,283", "Form2 moved to 593,320",
                          "Augur Of Quenlow moved to 391,282", "Form2 moved to 594,319",
                          "Augur Of Quenlow moved to -58,-147", "Form2 moved to 145,-110"));
  EXPECT_FALSE(main.at_rest) << "a button is still held";
}

// The second press is 5,5 from the first and becomes the new grip, so the move to 15,25 shifts him
// by 10,20, from 390,283 to 400,303. Button 4's release ends the drag although button 1 is still
// down, and the last move does nothing.
TEST_F(Wizard, SecondPressGrabsAnewAndAnyReleaseEndsTheDrag) {
  recording.Mouse(kMove, kBelly, 0);
  recording.Mouse(kPress, kBelly, 1);
  recording.Mouse(kPress, kBelly + Point{5, 5}, 4);
  recording.Mouse(kMove, kBelly + Point{15, 25}, 1 | 4);
  recording.Mouse(kRelease, kBelly + Point{15, 25}, 4);
  recording.Mouse(kMove, {0, 0}, 1);
  Settle();
  EXPECT_THAT(recording.log, ElementsAre("Augur Of Quenlow moved to 400,303"));
}

TEST_F(Wizard, FortuneGoesAlongWhenTheDesktopMovesHim) {
  Toggle();
  RecordedWindow& main = recording["Augur Of Quenlow"];
  // The desktop puts him at 10,20 of its own accord; ExpectWhole then looks for the fortune at
  // 213,57.
  main.kept_at = Point{10, 20};
  recording.Happen(main.reports.on_moved);
  Settle();
  ExpectWhole(true);
}

TEST_F(Wizard, FortuneIsPutBackWhenTheDesktopMovesItAloneButNotForEver) {
  Toggle();
  RecordedWindow& horo = recording["Form2"];
  horo.other_has_keyboard = true;
  // Changed directly and not through SetBounds, so the move leaves no entry in the log, just as if
  // the desktop had made it.
  horo.bounds.left = 960;
  recording.Happen(horo.reports.on_moved);
  Settle();
  EXPECT_THAT(recording.log, ElementsAre("Form2 moved to 593,320"));

  // Now the desktop insists on its own place. Whatever is tried after the first report is wiped
  // from the log by the second Settle; after the second report there must be no further attempt,
  // or the two would push the window to and fro without end.
  horo.kept_at = Point{10, 20};
  recording.Happen(horo.reports.on_moved);
  Settle();
  recording.Happen(horo.reports.on_moved);
  Settle();
  EXPECT_THAT(recording.log, testing::IsEmpty());
  EXPECT_TRUE(recording.timers.empty());
}

TEST_F(Wizard, FortuneClaimsTheKeyboardOnceHeIsAtRestAndOnlyFromHim) {
  Toggle();
  RecordedWindow& main = recording["Augur Of Quenlow"];
  for (const bool his : {true, false}) {
    recording["Form2"].other_has_keyboard = his;
    // While his reported place differs from the one he was sent to, he does not count as at rest,
    // and the fortune must leave the keyboard alone even though the button is up.
    main.kept_at = Point{10, 20};
    recording.log.clear();
    for (const auto kind : {kPress, kMove, kRelease}) recording.Mouse(kind, kBelly);
    recording.Pass(1s);
    EXPECT_THAT(recording.log, testing::Not(testing::Contains("Form2 focus")));

    main.kept_at.reset();
    Settle();
    EXPECT_EQ(std::ranges::count(recording.log, "Form2 focus"), his ? 1 : 0);
  }
}

TEST_F(Wizard, StormsLeaveHimWhole) {
  Toggle();
  // A fixed seed makes the storms the same on every run, so a failure can be repeated.
  std::minstd_rand random(7);
  for (int storm = 0; storm < 20; ++storm) {
    for (int step = 0; step < 20; ++step) {
      const Point place{static_cast<int>(random() % 1280), static_cast<int>(random() % 800)};
      const auto kind = std::array{kPress, kDoublePress, kRelease, kMove, kTakenAway}[random() % 5];
      // Some arrive only after the poll that finds the others, and so inside a later Refresh.
      const auto act = [=] { recording.Mouse(kind, place); };
      if (random() % 3 == 0) {
        recording.Happen(act);
      } else {
        act();
      }
      // Up to 99 ms now and then let timers expire between, and during, the bursts.
      if (random() % 5 == 0) recording.Pass(std::chrono::milliseconds(random() % 100));
    }
    recording.Pass(0ms);
    // A move with no button down ends whatever press the storm left open, so that he can come to
    // rest.
    recording.Mouse(kMove, kBelly, 0);
    Settle();
    // How many toggles got through is not known, so the fortune's own state says which of the two
    // pictures to expect.
    ExpectWhole(recording["Form2"].visible);
  }
}

}  // namespace
