// What the layer decides by itself: rounding, the order of events, and when and where windows
// stand.
#include <gmock/gmock.h>

#include <cmath>

#include "platform/program.h"
#include "tests/unit/recording_backend.h"

namespace {

using namespace std::chrono_literals;
using platform::MouseReport;
using platform::Point;
using testing::ElementsAre;

TEST(Units, HalvesRoundToTheEvenNumberAndOverflowFails) {
  for (const auto& [value, whole] :
       {std::pair{10.5, 10}, {11.5, 12}, {-2.5, -2}, {-3.5, -4}, {10.51, 11}, {-13.33, -13}}) {
    EXPECT_EQ(platform::RoundToInt32(value), whole) << value;
  }
  // The first value lies halfway between an odd number and 2147483648, so it rounds up to the even
  // one, just past the range. The second is one below the lowest value.
  for (const double value : {2147483647.5, -2147483649.0, HUGE_VAL, std::nan("")}) {
    EXPECT_THROW(platform::RoundToInt32(value), platform::Failure) << value;
  }
}

// The reports a desktop sends may lack a release or repeat one; these sequences fix how Interpret
// makes up for it.
TEST(Mouse, EveryPressGetsExactlyOneRelease) {
  using Step = std::pair<MouseReport::Kind, int>;
  using enum MouseReport::Kind;
  const auto interpret = [](std::initializer_list<Step> reports) {
    platform::Mouse mouse;
    std::vector<Step> events;
    for (const auto& [kind, buttons] : reports) {
      for (const auto& event : mouse.Interpret({kind, buttons})) {
        events.emplace_back(event.kind, event.buttons);
      }
    }
    return events;
  };
  // When the mouse is taken away, both held buttons are released, the lower one first, and the
  // real release that follows adds nothing.
  EXPECT_THAT(interpret({{kPress, 1}, {kPress, 4}, {kTakenAway, 0}, {kRelease, 1}}),
              ElementsAre(Step{kPress, 1}, Step{kPress, 4}, Step{kRelease, 1}, Step{kRelease, 4}));
  // The second move says that no button is down, so the missing release is put in before it.
  EXPECT_THAT(interpret({{kPress, 2}, {kMove, 2}, {kMove, 0}}),
              ElementsAre(Step{kPress, 2}, Step{kMove, 2}, Step{kRelease, 2}, Step{kMove, 0}));
  // A button that is pressed again while held gets its release first.
  EXPECT_THAT(interpret({{kPress, 1}, {kDoublePress, 1}}),
              ElementsAre(Step{kPress, 1}, Step{kRelease, 1}, Step{kDoublePress, 1}));
}

struct PlainForm : platform::Form {
  PlainForm() : Form({.caption = "plain", .size = {150, 150}, .in_taskbar = true}) {}
};

TEST(Run, CloseRequestEndsWithStatusZeroAndAFailureWithOneMessage) {
  EXPECT_EQ(platform::Run("Name",
                          [] {
                            platform::Program::Current().Instance<PlainForm>().Show();
                            recording.Happen(recording["plain"].reports.on_close_request);
                          }),
            0);
  EXPECT_THAT(recording.messages, ElementsAre());

  // 1e30 cannot be rounded to 32 bits; the failure must leave the callback, become the single
  // message below and make the status nonzero.
  EXPECT_NE(platform::Run("Name",
                          [] { platform::Program::Current().Instance<PlainForm>().Move(1e30, 0); }),
            0);
  EXPECT_THAT(recording.messages, ElementsAre("Name: A number does not fit into 32 bits."));
}

class Layer : public testing::Test {
 protected:
  // The handler passes through both queues, as real input does: polling takes the report from the
  // recording and puts the handler into the program's loop, which then runs it.
  void Send(const platform::Callback& handler) { recording.Happen(program.Loop().Queued(handler)); }

  platform::Program program{"Name"};
  PlainForm& form = program.Instance<PlainForm>();
  RecordedWindow& window = recording["plain"];
};

// The first handler asks for pending events itself, so the second runs between its brackets. What
// the second one queues came after that call, and neither the inner nor the outer call may deliver
// it; the next one does.
TEST_F(Layer, PendingEventsAreThoseWaitingAtTheCallEachDeliveredOnce) {
  std::string order;
  Send([&] {
    order += "(";
    platform::RunPendingEvents();
    order += ")";
  });
  Send([&] {
    order += "waiting";
    program.Loop().Queued([&] { order += "late"; })();
  });
  platform::RunPendingEvents();
  EXPECT_EQ(order, "(waiting)");
  platform::RunPendingEvents();
  EXPECT_EQ(order, "(waiting)late");
}

TEST_F(Layer, GlimpseIsCountedFromThePaintingAndNeverLastsForEver) {
  // Showing a window no longer reports a painting by itself, so the test decides when that
  // happens.
  recording.paints = false;
  const auto flash = [&] {
    form.Show();
    form.Hide();
  };
  Send(flash);
  recording.Pass(200ms);
  recording.Happen(window.reports.on_painted);
  // The 200 ms before the painting do not count: 34 ms after it the window must still be there,
  // and by 100 ms it must be gone.
  recording.Pass(34ms);
  EXPECT_TRUE(window.visible);
  recording.Pass(66ms);
  EXPECT_FALSE(window.visible);

  // This time no painting is ever reported, and the window must still go within the five seconds.
  Send(flash);
  recording.Pass(5s);
  EXPECT_FALSE(window.visible);
}

// Here showing and hiding are separate events. The hiding waits a full second for the painting and
// then takes effect with no further delay.
TEST_F(Layer, WindowIsNotHiddenBeforeTheDesktopHasShownIt) {
  recording.paints = false;
  Send([&] { form.Show(); });
  Send([&] { form.Hide(); });
  recording.Pass(1s);
  EXPECT_TRUE(window.visible);
  recording.Happen(window.reports.on_painted);
  recording.Pass(0ms);
  EXPECT_FALSE(window.visible);
}

TEST_F(Layer, DesktopsWordOnAPositionCountsOnlyAtRest) {
  form.Show();
  form.Move(1500, 1500);
  // The window was sent elsewhere, but the desktop reports 40,40.
  window.kept_at = Point{40, 40};
  recording.Happen(window.reports.on_moved);
  recording.Pass(1s);
  EXPECT_EQ(form.Left(), 1500) << "it may still be on its way";
  EXPECT_FALSE(window.at_rest);

  // Three seconds after the move the desktop's word is accepted. The form counts 15 units to the
  // pixel, so 40 becomes 600.
  recording.Pass(2s);
  EXPECT_EQ(form.Left(), 600) << "it has been held back for good";
  EXPECT_TRUE(window.at_rest);
  EXPECT_TRUE(recording.timers.empty());
}

}  // namespace
