// The fortunes, and the window that shows them.
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "horoscope/horo.h"
#include "platform/random.h"
#include "tests/unit/recording_backend.h"

namespace {

using platform::Rect;
using testing::FieldsAre;

TEST(Fortunes, LowestAndHighestDrawGiveTheFirstAndTheLastText) {
  EXPECT_EQ(FortuneFor(3, 0), "Birthday\r\n\r\n'HAPPY BIRTHDAY LIRRA!!!!' -Gorvane.");
  EXPECT_EQ(FortuneFor(1, 0.899), "Life\r\n\r\nBrindlescript is your life!");
  // The largest double below 1 is the highest draw possible in a range that stops short of 1. It
  // must still land on a text, not one past the end.
  EXPECT_EQ(FortuneFor(1, std::nextafter(1.0, 0.0)), "Life\r\n\r\nYou will die!!!!");
}

// Counts pairs of successive picks, which shows unevenness and streaks alike.
TEST(Fortunes, ReseedingFromAStandingOrCreepingClockStillSpreadsThePicks) {
  // Step 0 reseeds with the same number at every call, step 1 with the next higher one.
  for (const std::uint64_t step : {0U, 1U}) {
    std::map<std::pair<int, int>, int> pairs;
    int previous = 0;
    for (std::uint64_t call = 0; call < 20'000; ++call) {
      platform::ReseedRandom(1'000'000 + call * step);
      const int pick = static_cast<int>(platform::DrawRandom() * 10);
      ++pairs[{std::exchange(previous, pick), pick}];
    }
    // Ten picks make 100 ordered pairs, so 20,000 calls average 200 a pair. The deviation of such
    // a count is about 14, hence the tolerance of 100 below.
    EXPECT_EQ(pairs.size(), 100);
    // Seven standard deviations.
    for (const auto& [pair, count] : pairs) EXPECT_NEAR(count, 200, 100);
  }
}

// Members are built in the order of their declaration, and the tests need this one: the program,
// then the form, then the window, which enters itself in the recording when it is constructed.
class Horoscope : public testing::Test {
 protected:
  platform::Program program{"Name"};
  Horo& horo = Horo::Instance();
  RecordedWindow& window = recording["Form2"];
};

TEST_F(Horoscope, EachButtonDrawsFromItsOwnTenFortunesUnderItsCaption) {
  std::set<std::string> all;
  for (const std::string caption : {"Love", "Life", "Wealth", "Birthday"}) {
    std::set<std::string> fortunes;
    // If ten fortunes are equally likely, 400 clicks miss a given one with a chance of 0.9 to the
    // power of 400, about 5 in 10^19.
    for (int click = 0; click < 400; ++click) {
      recording.Click("Form2", caption);
      platform::RunPendingEvents();
      ASSERT_THAT(window.text, testing::MatchesRegex(caption + "\r\n\r\n[ -~]+"));
      // Without the caption, equal fortunes from two categories would be equal strings, so the
      // final count of 40 also proves that the categories share none.
      fortunes.insert(window.text.substr(caption.size()));
    }
    EXPECT_EQ(fortunes.size(), 10) << caption;
    all.merge(fortunes);
  }
  EXPECT_EQ(all.size(), 40);
}

TEST_F(Horoscope, UnknownCategoryGivesTheEmptyText) {
  // The valid indices are 0 to 3; these are their nearest neighbours and the ends of the 16-bit
  // range.
  for (const HoroCategory index : std::initializer_list<HoroCategory>{-32768, -1, 4, 32767}) {
    EXPECT_EQ(horo.RandomHoro(index), "") << index;
  }
}

TEST_F(Horoscope, ControlsStandInTabOrderInsideABlueFrame) {
  const auto control = [](Rect bounds, const char* caption, const char* tooltip) {
    return FieldsAre(bounds, caption, tooltip, testing::_);
  };
  EXPECT_THAT(window.controls,
              testing::ElementsAre(
                  control({8, 8, 225, 97}, "", "Random Horoscope"),
                  control({8, 112, 41, 17}, "Love", "Show Random Love Horoscope"),
                  control({56, 112, 33, 17}, "Life", "Show Random Life Horoscope"),
                  control({96, 112, 49, 17}, "Wealth", "Show Random Wealth Horoscope"),
                  control({152, 112, 49, 17}, "Birthday", "Show Random Birthday Horoscope"),
                  control({208, 112, 25, 17}, "X", "Close Program")));
  ASSERT_EQ(window.picture.PixelSize(), (platform::Size{241, 132}));
  // A frame one pixel thick has two rows of 241 and two columns of 130, the corners being counted
  // with the rows. Blue and white together make up all 241 * 132 pixels.
  EXPECT_EQ(std::ranges::count(window.picture.Pixels(), platform::Rgb(0, 0, 255)), 2 * (241 + 130));
  EXPECT_EQ(std::ranges::count(window.picture.Pixels(), platform::Rgb(255, 255, 255)), 239 * 130);
}

}  // namespace
