/*
 * Takes the place of the desktop beneath the platform layer. Windows write what is done to them
 * into the log of the one shared `recording` instead of drawing; input and paintings wait there as
 * reports until the program's loop polls for them; and the clock stands still except in Pass.
 * Connecting to the desktop replaces the whole recording, so a test must look up its windows after
 * its program has been set up.
 */
#include "tests/unit/recording_backend.h"

#include <algorithm>
#include <utility>

#include "platform/program.h"

using platform::MouseReport;
using std::chrono::milliseconds;

Recording recording;

namespace {

std::string Place(platform::Rect bounds) {
  return std::to_string(bounds.left) + "," + std::to_string(bounds.top);
}

}  // namespace

RecordedWindow::RecordedWindow(std::string_view name) : name(name) {
  // The entry is a plain pointer; the window belongs to whoever holds the unique_ptr. A later
  // window of the same name takes over the entry.
  recording.windows[this->name] = this;
}

void RecordedWindow::Record(const std::string& what) const {
  recording.log.push_back(name + " " + what);
}

void RecordedWindow::SetBounds(platform::Rect new_bounds) {
  bounds = new_bounds;
  at_rest = false;
  // Placing a hidden window leaves no entry; its place appears in the log when it is shown.
  if (visible) Record("moved to " + Place(bounds));
}

void RecordedWindow::SetPicture(const platform::Picture& new_picture) {
  picture = new_picture;
  // The mouse handler is set by AddSurface, so pictures given to a surface are logged and those of
  // other windows are merely kept.
  if (on_mouse) Record("picture");
}

void RecordedWindow::SetOutline(std::optional<platform::WindowRegion> new_outline,
                                bool /*redraw*/) {
  outline = std::move(new_outline);
  Record("outline");
}

void RecordedWindow::Show() {
  visible = true;
  Record("shown at " + Place(bounds));
  // The painting is queued, not reported from within Show, because a desktop paints later.
  if (recording.paints) recording.Happen(reports.on_painted);
}

void RecordedWindow::Hide() {
  visible = false;
  Record("hidden");
}

platform::Point RecordedWindow::Position() const {
  // A test sets kept_at to play a desktop with a will of its own, while bounds still holds what
  // the program asked for.
  return kept_at.value_or(platform::Point{bounds.left, bounds.top});
}

void RecordedWindow::AddButton(const platform::ButtonSettings& settings) {
  controls.push_back({settings.bounds, std::string(settings.caption), std::string(settings.tooltip),
                      settings.on_click});
}

platform::TextWriter RecordedWindow::AddTextBox(const platform::TextBoxSettings& settings) {
  controls.push_back({settings.bounds, "", std::string(settings.tooltip), nullptr});
  // The writer holds a pointer to this window and must not be used after the window is gone.
  return [this](std::string_view new_text) {
    text = new_text;
    Record("text");
  };
}

std::unique_ptr<platform::Window> RecordedWindow::AddSurface(
    const platform::SurfaceSettings& settings) {
  auto surface = std::make_unique<RecordedWindow>("surface");
  surface->on_mouse = settings.on_mouse;
  return surface;
}

std::unique_ptr<platform::Window> RecordingDesktop::NewWindow(
    const platform::WindowSettings& settings) {
  auto window = std::make_unique<RecordedWindow>(settings.caption);
  window->owner = settings.owner;
  window->reports = settings.reports;
  return window;
}

void RecordingDesktop::ShowMessage(std::string_view caption, std::string_view text) {
  recording.messages.push_back(std::string(caption).append(": ").append(text));
}

void RecordingDesktop::Poll() {
  // The queue is emptied before the first report runs, so a report may add others without
  // disturbing the loop; those wait for the next poll.
  for (const auto& report : std::exchange(recording.unreported, {})) report();
}

void RecordingDesktop::Wait() {
  // Nothing can arrive from outside during a test, so waiting with an empty queue would hang; it
  // fails instead.
  if (recording.unreported.empty()) throw platform::Failure("The program would wait for ever.");
}

void RecordingDesktop::StartTimer(milliseconds delay, platform::Callback on_expiry) {
  recording.timers.emplace(recording.now + delay, std::move(on_expiry));
}

void Recording::Mouse(MouseReport::Kind kind, platform::Point on_screen, int buttons) {
  // The surface is looked up at delivery, not when the report is queued.
  Happen([=, this] { (*this)["surface"].on_mouse({kind, buttons, 0, on_screen}); });
}

void Recording::DoubleClick(platform::Point on_screen) {
  for (const auto kind : {MouseReport::kPress, MouseReport::kRelease, MouseReport::kDoublePress,
                          MouseReport::kRelease}) {
    Mouse(kind, on_screen);
  }
}

void Recording::Click(const std::string& window, const std::string& caption) {
  // The window must have a control with this caption, since the result of the search is used
  // unchecked.
  Happen(std::ranges::find((*this)[window].controls, caption, &RecordedWindow::Control::caption)
             ->click);
}

// Delivers everything that waits, then jumps the clock from timer to timer. With timers at 50 and
// 120 ms, Pass(100ms) from 0 fires the first at 50, stops at 100 and leaves the second. Pass(0ms)
// still delivers what waits and fires timers already due.
void Recording::Pass(milliseconds time) {
  const milliseconds end = now + time;
  for (;;) {
    // Handling events can bring new reports, such as the painting after a Show, so this goes on
    // until none is left.
    do {
      platform::RunPendingEvents();
    } while (!unreported.empty());
    if (timers.empty() || timers.begin()->first > end) break;
    now = timers.begin()->first;
    // The timer is taken out before its callback runs, and the expiry arrives as a report like any
    // other.
    Happen(timers.extract(timers.begin()).mapped());
  }
  now = end;
}

std::unique_ptr<platform::Desktop> platform::ConnectToDesktop(std::string_view /*program_name*/) {
  recording = {};
  return std::make_unique<RecordingDesktop>();
}

void platform::ReportFailure(std::string_view program_name, std::string_view text) {
  // A passing desktop object is enough, as messages go to the shared recording. Connecting anew
  // would wipe the log.
  RecordingDesktop().ShowMessage(program_name, text);
}
