// TransParentCtl on a host that can be made to lack a member.
#include <gmock/gmock.h>

#include "platform/program.h"
#include "shaped_window/trans_parent_ctl.h"
#include "tests/expected.h"
#include "tests/unit/recording_backend.h"

namespace {

using platform::MouseReport;
using platform::Picture;
using platform::PropertyBag;
using platform::Rect;
using platform::Value;
using testing::ElementsAre;

constexpr platform::ColorValue kGreen = 65280;
constexpr platform::Pixel kNearlyGreen = platform::Rgb(0, 254, 0);
constexpr platform::Pixel kRed = platform::Rgb(255, 0, 0);
constexpr platform::Pixel kFace = RecordingDesktop::kSystemColor;

struct Host : platform::Form {
  Host() : Form({.caption = "host", .size = {1500, 750}, .in_taskbar = true}) {}

  Value Get(std::string_view member) override {
    return Form::Get(member == missing ? "Nonsense" : member);
  }
  void Let(std::string_view member, const Value& value) override {
    Form::Let(member, member == missing ? Value(-15.0F) : value);
  }
  void OnPropertyChanged(std::string_view property) override { announced.emplace_back(property); }

  std::string missing;
  std::vector<std::string> announced;
  TransParentCtl control{*this, {.position = {30, 45}}};
};

class ShapedWindow : public testing::Test {
 protected:
  void WhileRefreshing(const platform::Callback& handler) {
    recording.Happen(program.Loop().Queued(handler));
  }
  PixelSet HostOutline() const { return PixelsIn(window.outline.value().rects); }

  platform::Program program{"Name"};
  Host& host = program.Instance<Host>();
  TransParentCtl& control = host.control;
  RecordedWindow& window = recording["host"];
  RecordedWindow& surface = recording["surface"];
  const Picture picture{{3, 2}, {kRed, kMaskGreen, kNearlyGreen, kMaskGreen, kFace, kRed}};
};

TEST_F(ShapedWindow, LoadingWithoutAPictureGivesTheHostARectangleAndNothingElse) {
  WhileRefreshing([] { FAIL() << "no events are to run"; });
  control.Load({{"_extentx", 13361}, {"_extenty", 6165}, {"MASKCOLOR", kGreen}});

  EXPECT_EQ(control.MaskColor(), kGreen);
  EXPECT_EQ(control.MaskPicture().Handle(), 0);
  EXPECT_THAT(host.announced, ElementsAre("MaskColor", "MaskPicture", "MouseIcon"));
  EXPECT_EQ(std::ranges::count(recording.log, "host outline"), 2);
  EXPECT_EQ(window.outline, platform::CreateRectRgn(0, 0, 505, 233));
  EXPECT_EQ(window.bounds, (Rect{0, 0, 100, 50}));
  EXPECT_EQ(surface.bounds, (Rect{2, 3, 505, 233}));
}

TEST_F(ShapedWindow, SavesOnlyWhatDiffersFromTheDefaultsAndLoadsItBack) {
  control.Load({});
  EXPECT_EQ(control.MaskColor(), -2147483633);
  EXPECT_EQ(control.Save(), (PropertyBag{{"_extentx", 8467}, {"_extenty", 6350}}));

  const PropertyBag all{{"_extentx", 79},       {"_extenty", 53},
                        {"maskcolor", kGreen},  {"maskpicture", picture},
                        {"mouseicon", picture}, {"mousepointer", std::int16_t{99}}};
  control.Load(all);
  EXPECT_EQ(control.MousePointer(), 99);
  EXPECT_EQ(control.Save(), all);
}

TEST_F(ShapedWindow, ValueThatCannotBeConvertedStopsTheLoadingThere) {
  struct Case {
    std::string_view key;
    Value value;
    std::size_t applied;
  };
  for (const auto& [key, value, applied] : {Case{"maskcolor", picture, 0},
                                            {"maskcolor", 3e9F, 0},
                                            {"maskpicture", 1, 1},
                                            {"mouseicon", 1, 2},
                                            {"mousepointer", 32768, 3},
                                            {"mousepointer", picture, 3}}) {
    host.announced.clear();
    EXPECT_THROW(control.Load({{key, value}}), platform::Failure) << key;
    EXPECT_EQ(host.announced.size(), applied) << key;
  }
}

TEST_F(ShapedWindow, HostIsFittedThenEventsRunThenItIsShapedThenThePictureShows) {
  control.SetMaskColor(kGreen);
  recording.log.clear();
  WhileRefreshing([&] {
    EXPECT_EQ(window.bounds, (Rect{0, 0, 3, 2}));
    EXPECT_EQ(surface.bounds, (Rect{0, 0, 3, 2}));
    recording.log.emplace_back("event");
  });
  control.SetMaskPicture(picture);

  EXPECT_THAT(recording.log,
              ElementsAre("surface outline", "event", "host outline", "surface picture"));
  EXPECT_EQ(HostOutline(), (PixelSet{{0, 0}, {2, 0}, {1, 1}, {2, 1}}));
  EXPECT_EQ(control.MaskPicture(), picture);
  EXPECT_EQ(surface.picture.At(2, 0), kNearlyGreen);
  EXPECT_EQ(std::ranges::count(surface.picture.Pixels(), kMaskGreen), 0);

  control.SetMaskColor(platform::kButtonFace);
  EXPECT_EQ(HostOutline(), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}));
  control.SetMaskPicture({});
  EXPECT_EQ(window.outline, platform::CreateRectRgn(0, 0, 3, 2));
  EXPECT_EQ(surface.picture.Handle(), 0);
}

TEST_F(ShapedWindow, ControlThatLostItsOutlineMeanwhileLeavesTheHostOnePixel) {
  WhileRefreshing([&] { control.SetMaskPicture({}); });
  control.SetMaskPicture(picture);
  EXPECT_EQ(HostOutline(), (PixelSet{{0, 0}}));
}

TEST_F(ShapedWindow, MousePropertiesAreAnnouncedButReshapeNothing) {
  control.SetMouseIcon(picture);
  control.SetMousePointer(2);
  EXPECT_EQ(control.MouseIcon(), picture);
  EXPECT_EQ(control.MousePointer(), 2);
  EXPECT_THAT(host.announced, ElementsAre("MouseIcon", "MousePointer"));
  EXPECT_THAT(recording.log, ElementsAre());
  EXPECT_EQ(TransParentCtl::Description("MouseIcon"), "Sets a custom mouse icon.");
  EXPECT_EQ(TransParentCtl::Description("MaskColor"), "");
}

TEST_F(ShapedWindow, StepThatTheContainerCannotDoIsPassedOverAndToldOnce) {
  host.missing = "Width";
  control.SetMaskPicture(picture);
  EXPECT_EQ(window.bounds, (Rect{0, 0, 100, 2}));
  EXPECT_EQ(HostOutline().size(), 5);
  EXPECT_THAT(recording.messages, ElementsAre("Name: The Container not support the methods"));

  host.missing = "hWnd";
  window.outline.reset();
  control.SetMaskPicture(picture);
  EXPECT_EQ(window.outline, std::nullopt);
  EXPECT_EQ(recording.messages.size(), 2);
  EXPECT_THAT(host.announced, ElementsAre("MaskPicture", "MaskPicture"));

  EXPECT_THROW(control.SetMaskPicture({}), platform::Failure) << "the rectangle is not guarded";
}

TEST_F(ShapedWindow, RefreshSwallowsNeitherAHandlersFailureNorTheEnd) {
  WhileRefreshing([&] { host.Get("Nonsense"); });
  EXPECT_THROW(control.SetMaskPicture(picture), platform::MemberFailure);
  WhileRefreshing(platform::EndProgram);
  EXPECT_THROW(control.SetMaskPicture(picture), platform::ProgramEnded);

  EXPECT_EQ(control.MaskPicture(), picture);
  EXPECT_THAT(recording.log, testing::Each("surface outline"));
  EXPECT_THAT(host.announced, ElementsAre());
  EXPECT_THAT(recording.messages, ElementsAre());
}

TEST_F(ShapedWindow, MouseEventsArePassedOnByReferenceInTwipsFromTheControlsCorner) {
  std::vector<std::string> events;
  const auto listen = [&](platform::MouseEvent& event, const std::string& name) {
    event.Subscribe([](auto&, std::int16_t& Shift, auto&, auto&) { Shift += 10; });
    event.Subscribe([&events, name](int Button, int Shift, float X, float Y) {
      events.push_back(name + testing::PrintToString(std::tuple(Button, Shift, X, Y)));
    });
  };
  listen(control.MouseDown, "down");
  listen(control.MouseMove, "move");
  listen(control.MouseUp, "up");
  control.DblClick.Subscribe([&] { events.emplace_back("double"); });

  host.Move(1500, 3000);
  recording.DoubleClick({103, 205});
  recording.Happen([&] { surface.on_mouse({MouseReport::kMove, 0, platform::kAltKey, {0, 0}}); });
  platform::RunPendingEvents();
  EXPECT_THAT(events, ElementsAre("down(1, 10, 15, 30)", "up(1, 10, 15, 30)", "double",
                                  "up(1, 10, 15, 30)", "move(0, 14, -1530, -3045)"));
}

}  // namespace
