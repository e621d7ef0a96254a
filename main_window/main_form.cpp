#include "main_window/main_form.h"

#include "horoscope/horo.h"
#include "main_window/lightbulb.h"
#include "resources/resources.h"

namespace {

constexpr platform::FormDefinition kForm{.caption = kProgramName,
                                         .size = {7620, 3600},
                                         .icon = resources::Icon,
                                         .in_taskbar = true,
                                         .starts_centred = true};

constexpr platform::UserControlDefinition kTransParentCtl1{
    .position = {0, 0}, .tooltip = "Double-Click Then Move Mouse Off To Hide/Show Horoscope"};

constexpr platform::ColorValue kPureGreen = 65280;

platform::PropertyBag SavedTransParentCtl1() {
  return {{"_extentx", 13361}, {"_extenty", 6165}, {"maskcolor", kPureGreen}};
}

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// The elements of Image1.
constexpr std::size_t kWizardAlone = 0;
constexpr std::size_t kWizardSpeaking = 1;

// From Main's top-left corner.
constexpr platform::TwipPoint kLightbulbOffset{700, -200};
constexpr platform::TwipPoint kHoroOffset{3050, 550};

}  // namespace

Main::Main()
    : Form(kForm),
      TransParentCtl1(*this, kTransParentCtl1),
      Image1{{{resources::WizardAlone()}, {resources::WizardSpeaking()}}} {
  TransParentCtl1.Load(SavedTransParentCtl1());

  // Every button and every modifier key drags alike.
  TransParentCtl1.MouseDown.Subscribe([this](auto, auto, float X, float Y) { OnMouseDown(X, Y); });
  TransParentCtl1.MouseMove.Subscribe([this](auto, auto, float X, float Y) { OnMouseMove(X, Y); });
  TransParentCtl1.MouseUp.Subscribe([this](auto...) { OnMouseUp(); });
  TransParentCtl1.DblClick.Subscribe([this] { OnDblClick(); });
}

void Main::OnLoad() {
  TransParentCtl1.SetMaskPicture(Image1[kWizardAlone].picture);
  HoroShown = 0;
}

// A new mask picture lets pending events run, so a second double-click can run inside this one. It
// finds HoroShown unchanged and takes the same branch: together they toggle once.
void Main::OnDblClick() {
  Lightbulb& bulb = Lightbulb::Instance();
  bulb.Show();
  bulb.SetFocus();
  bulb.Move(Left() + kLightbulbOffset.x, Top() + kLightbulbOffset.y);
  if (HoroShown == 1) {
    HideHoroscope();
  } else {
    ShowHoroscope();
  }
  bulb.Hide();
}

void Main::ShowHoroscope() {
  TransParentCtl1.SetMaskPicture(Image1[kWizardSpeaking].picture);
  Horo& horo = Horo::Instance();
  horo.Text1.SetText(horo.RandomHoro(kLove));
  LayHoroOverBubble();
  HoroShown = 1;
}

void Main::HideHoroscope() {
  TransParentCtl1.SetMaskPicture(Image1[kWizardAlone].picture);
  Horo::Instance().Hide();
  HoroShown = 0;
}

void Main::LayHoroOverBubble() {
  Horo::Instance().Show();
  Horo::Instance().Move(Left() + kHoroOffset.x, Top() + kHoroOffset.y);
}

void Main::OnMouseDown(float X, float Y) {
  Dragging = kTrue;
  DragX = platform::RoundToInt32(X);
  DragY = platform::RoundToInt32(Y);
}

// X and Y count from the window's corner, which moves along: their distance from the grab point is
// just what the window has yet to travel.
void Main::OnMouseMove(float X, float Y) {
  if (Dragging == kFalse) return;
  const double left = (double{Left()} + X) - DragX;
  const double top = (double{Top()} + Y) - DragY;
  Move(static_cast<float>(left), top);
  if (HoroShown == 1) LayHoroOverBubble();
}

void Main::OnMouseUp() { Dragging = kFalse; }
