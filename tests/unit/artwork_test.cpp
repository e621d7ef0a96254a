// The facts about the compiled-in artwork on which the windows' places and outlines rely.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "resources/resources.h"
#include "tests/expected.h"

namespace {

using platform::Picture;
using platform::Rect;
using platform::Rgb;
using testing::ElementsAre;

constexpr platform::Pixel kBubbleFill = Rgb(0, 128, 255);
constexpr platform::Pixel kBubbleEdge = Rgb(64, 0, 255);

std::array<std::pair<int, int>, 4> Neighbours(int x, int y) {
  return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
}

// Flood fill on a copy of the set, from its first pixel; whatever the fill did not reach is still
// in the set at the end. The set must not be empty. Pixels that touch only at a corner do not
// count as joined.
bool InOnePiece(PixelSet pixels) {
  std::vector reached{pixels.extract(pixels.begin()).value()};
  while (!reached.empty()) {
    const auto [x, y] = reached.back();
    reached.pop_back();
    for (const auto& next : Neighbours(x, y)) {
      // Erasing a pixel as it is found also marks it as visited, so none is queued twice.
      if (pixels.erase(next) != 0) reached.push_back(next);
    }
  }
  return pixels.empty();
}

PixelSet Without(PixelSet pixels, const PixelSet& others) {
  for (const auto& pixel : others) pixels.erase(pixel);
  return pixels;
}

// Left, top, right and bottom, all included.
std::array<int, 4> Extent(const PixelSet& pixels) {
  // The set is sorted by x first, so its first and last elements give left and right, and only y
  // needs a search. The set must not be empty.
  const auto [top, bottom] = std::ranges::minmax(pixels, {}, &std::pair<int, int>::second);
  return {pixels.begin()->first, top.second, pixels.rbegin()->first, bottom.second};
}

TEST(Artwork, PicturesHaveTheirSizeAndOutlineOnOneGreenGround) {
  for (const auto& [file, area] : {std::pair{resources::kWizardAloneFile, 14'339U},
                                   std::pair{resources::kWizardSpeakingFile, 69'632U}}) {
    const Picture picture = platform::DecodeBitmap(file);
    EXPECT_EQ(picture.PixelSize(), (platform::Size{499, 233}));
    // 3780 pixels a metre, both ways, are 96 dots per inch.
    EXPECT_THAT(std::vector(&file[38], &file[46]), ElementsAre(0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0));

    const PixelSet figure = FigureIn(picture);
    EXPECT_EQ(figure.size(), area);
    // The ground being in one piece means that the figure encloses no island of green.
    EXPECT_TRUE(InOnePiece(Without(PixelsIn({{0, 0, 499, 233}}), figure)));
    for (const auto& [x, y] : figure) ASSERT_FALSE(Greenish(picture.At(x, y))) << x << "," << y;
  }
}

TEST(Artwork, WizardIsOneFigureAtTheSamePlaceInBothPictures) {
  const Picture alone = resources::WizardAlone();
  const Picture speaking = resources::WizardSpeaking();
  const PixelSet wizard = FigureIn(alone);

  EXPECT_TRUE(InOnePiece(wizard));
  EXPECT_THAT(Extent(wizard), ElementsAre(testing::Ge(3), 43, testing::Le(110), testing::Le(228)));
  // Columns 0 to 110 and rows 44 to 228 hold all of him but 16 pixels of row 43, columns 50 to 65.
  EXPECT_EQ(Without(wizard, PixelsIn({{0, 44, 111, 185}})), PixelsIn({{50, 43, 16, 1}}));
  for (const auto& [x, y] : wizard) {
    ASSERT_EQ(alone.At(x, y), speaking.At(x, y)) << x << "," << y;
    const auto joined =
        std::ranges::count_if(Neighbours(x, y), [&](auto next) { return wizard.contains(next); });
    EXPECT_GE(joined, 2) << "a stray pixel at " << x << "," << y;
  }
}

TEST(Artwork, BubbleIsAFilledEllipseWithATailAndRoomForTheFortune) {
  const Picture speaking = resources::WizardSpeaking();
  const PixelSet bubble = Without(FigureIn(speaking), FigureIn(resources::WizardAlone()));

  EXPECT_TRUE(InOnePiece(bubble));
  EXPECT_THAT(Extent(bubble), ElementsAre(118, 2, 494, 205));
  // Column 118 is the left end of the extent, so this fixes the row at which the bubble reaches
  // it.
  EXPECT_TRUE(bubble.contains({118, 95}));
  for (const auto& [x, y] : bubble) {
    // A pixel with all four neighbours in the bubble must have the fill colour; one that lacks a
    // neighbour is on the rim and must have the edge colour.
    const bool inner =
        std::ranges::all_of(Neighbours(x, y), [&](auto next) { return bubble.contains(next); });
    ASSERT_EQ(speaking.At(x, y), inner ? kBubbleFill : kBubbleEdge) << x << "," << y;
  }
  // Columns 203 to 444 and rows 36 to 168 must be plain fill.
  for (const auto& [x, y] : PixelsIn({Rect{203, 36, 242, 133}})) {
    ASSERT_EQ(speaking.At(x, y), kBubbleFill) << x << "," << y;
  }
}

TEST(Artwork, IconUsesTheSixteenStandardColoursAndItsMask) {
  const Picture icon = resources::Icon();
  EXPECT_EQ(icon.PixelSize(), (platform::Size{32, 32}));
  EXPECT_EQ(std::ranges::count(icon.Pixels(), 0U), 513);

  std::set<platform::Pixel> allowed{0, Rgb(192, 192, 192)};
  // Bits 0 to 2 switch red, green and blue, and bit 3 picks the brighter level: 6 gives (0, 128,
  // 128) and 9 gives (255, 0, 0). Both 0 and 8 give black, so the loop yields 15 colours, and the
  // light grey above is the sixteenth.
  for (platform::Pixel bits = 0; bits < 16; ++bits) {
    const platform::Pixel level = bits < 8 ? 128 : 255;
    allowed.insert(Rgb((bits & 1) * level, (bits >> 1 & 1) * level, (bits >> 2 & 1) * level));
  }
  for (const platform::Pixel pixel : icon.Pixels()) ASSERT_TRUE(allowed.contains(pixel)) << pixel;
  EXPECT_EQ(icon.At(8, 19), Rgb(0, 128, 128)) << "the screen, at the lower left";
  EXPECT_EQ(icon.At(26, 2), Rgb(255, 0, 0)) << "a sparkle, at the upper right";
}

TEST(Artwork, FileOfAnotherFormatOrCutShortIsRefused) {
  EXPECT_THROW(platform::DecodeBitmap(resources::kIconFile), std::runtime_error);
  EXPECT_THROW(platform::DecodeBitmap(resources::kWizardAloneFile.first(999)), std::runtime_error);
}

}  // namespace
