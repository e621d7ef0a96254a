#include "horoscope/horo.h"

#include <utility>

#include "platform/random.h"

namespace {

using platform::ButtonDefinition;
using platform::Shape;

constexpr platform::ColorValue kBlue = 0x00FF0000;

constexpr Shape Shape1{.kind = Shape::kRectangle,
                       .bounds = {0, 0, 3615, 1980},
                       .fill_color = platform::kWhite,
                       .outline_color = kBlue};

constexpr std::array<platform::Graphic, 1> kGraphics{Shape1};

constexpr platform::FormDefinition kForm{.caption = "Form2",
                                         .size = {3615, 1980},
                                         .back_color = platform::kWhite,
                                         .graphics = kGraphics,
                                         .starts_centred = true};

constexpr platform::TextBoxDefinition kText1{.bounds = {120, 120, 3375, 1455},
                                             .tooltip = "Random Horoscope",
                                             .text_color = kBlue,
                                             .back_color = platform::kWhite};

constexpr std::array<ButtonDefinition, HoroHeadings.size()> kButtons{{
    {{120, 1680, 615, 255}, HoroHeadings[0], "Show Random Love Horoscope"},
    {{840, 1680, 495, 255}, HoroHeadings[1], "Show Random Life Horoscope"},
    {{1440, 1680, 735, 255}, HoroHeadings[2], "Show Random Wealth Horoscope"},
    {{2280, 1680, 735, 255}, HoroHeadings[3], "Show Random Birthday Horoscope"},
}};

constexpr ButtonDefinition kCloseButton{{3120, 1680, 375, 255}, "X", "Close Program"};

}  // namespace

// The controls are created in their Tab order.
Horo::Horo()
    : Form(kForm),
      Text1(*this, kText1),
      Button{MakeButton(0), MakeButton(1), MakeButton(2), MakeButton(3)},
      CloseButton(*this, kCloseButton, platform::EndProgram) {}

platform::CommandButton Horo::MakeButton(HoroCategory Index) {
  return {*this, kButtons.at(static_cast<std::size_t>(Index)),
          [this, Index] { OnButtonClick(Index); }};
}

FortuneText Horo::RandomHoro(const HoroCategory& Index) {
  platform::ReseedRandom();
  const HoroCategory category = Index;
  if (category < 0 || std::cmp_greater_equal(category, HoroHeadings.size())) return {};
  return FortuneFor(category, platform::DrawRandom());
}

void Horo::OnButtonClick(const HoroCategory& Index) { Text1.SetText(RandomHoro(Index)); }
