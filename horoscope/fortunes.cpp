#include "horoscope/fortunes.h"

#include <cmath>

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::size_t kFortunesPerCategory = 10;

// One row for each heading. The wizard's spelling is his own: leave it as it is.
constexpr std::array<std::array<std::string_view, kFortunesPerCategory>, 4> HoroFortunes{{
    {
        "Keep an eye out for a tall, dark and handsome man called Alvek.",
        "The name 'Alvek' looms large in your future romances.",
        "Romance will be your friend. *cough*Alvek*cough*",
        "Things are looking good, especially you.",
        "Alvek says 'Love is just around the corner for you.'",
        "GIVE GORVANE S3X0R!!!!",
        "You will be much loved when you accidently walk into a football locker room.",
        "Love comes to those who deserve it. So expect it or else!!!!",
        "You will continue to be loved greatly by friends and family.",
        "Love bites, so bite back hard!",
    },
    {
        "Your life will take an expected turn when you lose your steering wheel.",
        "Life is good!!!!",
        "Life still has a few surprises for you.",
        "Keep a firm eye on your friends, I think they may be plotting against you.",
        "Life is like a box of chocolates. So eat up.",
        "Life is a game, play hard.",
        "Much happiness is comign your way.",
        "Life will just keep getting better for you.",
        "Brindlescript is your life!",
        "You will die!!!!",
    },
    {
        "Fortune will smile upon you when you win the lotto.",
        "Things are looking good for the future.",
        "You will come by some unexpect wealth soon.",
        "Things are looking up in the money department.",
        "Keep an eye out for chances to earn money.",
        "Easy street is on the way!",
        "Keep a close watch on your finances and you will be rewarded.",
        "Money can't buy you happiness, but try anyways, you will be surprised.",
        "A hard nights work will bring you lots of cash.",
        "You will lsoe all your money and end up living in a shoe box.",
    },
    {
        "'HAPPY BIRTHDAY LIRRA!!!!' -Gorvane.",
        "Birthday wishes From Gorvane.",
        "Gorvane wishes you a great day and a good birthday.",
        "'Presents are on the way' sez Gorvane.",
        "Gorvane shouts '3 Cheers for Lirra!!!!'",
        "Gorvane offers himself to be 'Unwrapped'.",
        "Gorvane has a 'special' present for you. *smirkz*",
        "*subliminal* OBEY GORVANE FOR HE IS GLORIOUS!!!! *subliminal*",
        "Gorvane promises to provide many happy years to come.",
        "Gorvane knows this will be your last birthday before you die! So enjoy.",
    },
}};

}  // namespace

FortuneText FortuneFor(HoroCategory category, double draw) {
  // Floored before it is narrowed: as a float, a product just below 10 would round up to 10.
  const auto HoroPick = static_cast<float>(std::floor(draw * kFortunesPerCategory));
  const auto row = static_cast<std::size_t>(category);
  return FortuneText(HoroHeadings.at(row))
      .append(kLineBreak)
      .append(kLineBreak)
      .append(HoroFortunes.at(row).at(static_cast<std::size_t>(HoroPick)));
}
