// Measures the real program from outside, and prints medians.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/desktop/stage.h"

namespace {

using namespace std::chrono_literals;
using platform::Point;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

// The default start is taken anew at each call. A caller passes an earlier one to count what it
// did before.
double MillisecondsUntil(const std::function<bool()>& condition,
                         Clock::time_point start = Clock::now()) {
  Await("a measurement to end", condition);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* what, Samples samples, const char* unit) {
  std::ranges::sort(samples);
  // Takes the middle of the sorted samples: number 7 of 15, counted from 0, and for an even count
  // the upper of the two in the middle. There must be at least one sample.
  std::printf("%-44s %8.2f %s", what, samples[samples.size() / 2], unit);
  if (samples.size() > 1) {
    std::printf("  (%zu times, %.2f to %.2f)", samples.size(), samples.front(), samples.back());
  }
  std::puts("");
}

// The number after `label` in a file of the kernel's; the file's first if there is no label.
double Figure(const std::filesystem::path& file, const std::string& label) {
  std::ifstream words(file);
  // An empty label equals the still empty word, so nothing is skipped. If the label is missing,
  // the loop runs to the end of the file and the read below fails.
  for (std::string word; word != label && words >> word;) {
  }
  double figure = 0;
  if (!(words >> figure)) throw std::runtime_error("No figure in " + file.string());
  return figure;
}

std::filesystem::path Proc(const Stage& stage) {
  return "/proc/" + std::to_string(stage.Program().Id());
}

double SumOverThreads(const Stage& stage, const char* file, const std::string& label) {
  double sum = 0;
  for (const auto& thread : std::filesystem::directory_iterator(Proc(stage) / "task")) {
    sum += Figure(thread.path() / file, label);
  }
  return sum;
}

double PrivateMegabytes(const Stage& stage) {
  // The kernel gives this figure in kB.
  return Figure(Proc(stage) / "status", "RssAnon:") / 1024;
}

double TimeFortune(Stage& stage) {
  // Taken before the double click, so that sending it counts as well.
  const auto click = Clock::now();
  stage.DoubleClick();
  const double time = MillisecondsUntil([&] { return !stage.Heading().empty(); }, click);
  // Waits for the whole scene only after the time is taken, so the next step starts from a settled
  // state at no cost to this figure.
  stage.AwaitScene(Pose::kSpeaking);
  return time;
}

void MeasureStarts() {
  Samples starts;
  Samples first_fortunes;
  // Each run launches the program anew on a Stage of its own, which makes every fortune timed here
  // a first one.
  for (int run = 0; run < 15; ++run) {
    Stage stage;
    const auto launch = Clock::now();
    stage.Launch();
    starts.push_back(
        MillisecondsUntil([&] { return platform::Red(stage.PixelAt(kNose)) > 200; }, launch));
    stage.AwaitScene(Pose::kAlone);
    first_fortunes.push_back(TimeFortune(stage));
  }
  Print("start to wizard painted", starts, "ms");
  Print("double-click to fortune painted, first", first_fortunes, "ms");
}

void MeasureToggles(Stage& stage) {
  Samples fortunes;
  Samples glimpses;
  // Not recorded: it brings up the fortune, so that each round below can begin by hiding it.
  TimeFortune(stage);
  Samples memory{PrivateMegabytes(stage)};  // One for each pair of toggles.
  for (int toggles = 0; toggles < 500; toggles += 2) {
    stage.DoubleClick();
    Await("the bulb", [&] { return stage.PixelAt(kGlass) == kYellow; });
    // The clock starts when the bulb is first seen, not when it was lit.
    glimpses.push_back(MillisecondsUntil([&] { return stage.PixelAt(kGlass) != kYellow; }));
    stage.AwaitScene(Pose::kAlone);
    fortunes.push_back(TimeFortune(stage));
    memory.push_back(PrivateMegabytes(stage));
  }
  Print("double-click to fortune painted, afterwards", fortunes, "ms");
  Print("bulb in view", glimpses, "ms");
  Print("private memory with the fortune shown", {memory.front()}, "MB");
  // Each round is two toggles and adds one figure after the one taken at the start, so index 5 is
  // the state after five rounds, or 10 toggles.
  Print("the same after 10 toggles", {memory[5]}, "MB");
  Print("the same after 500 toggles", {memory.back()}, "MB");
}

void MeasureDrag(Stage& stage) {
  Samples moves;
  stage.x.MovePointer(stage.place + kNose);
  stage.x.Press();
  for (int step = 0; step < 200; ++step) {
    // The place is moved on before the windows follow; it is where the main window should end up,
    // one pixel further right and down at each step.
    stage.place = stage.place + Point{1, 1};
    stage.x.MovePointer(stage.place + kNose);
    moves.push_back(MillisecondsUntil([&] {
      return stage.x.PlacesOf(kMainSize).back() == stage.place &&
             stage.x.PlacesOf(kHoroSize).back() == stage.place + kHoroOffset;
    }));
  }
  stage.x.Release();
  stage.AwaitScene(Pose::kSpeaking);
  Print("pointer move to both windows in place", moves, "ms");
}

void MeasureRest(const Stage& stage) {
  // The first number in schedstat is the thread's time on the CPU in nanoseconds, hence the empty
  // label and the division to milliseconds.
  const auto busy = [&] { return SumOverThreads(stage, "schedstat", "") / 1e6; };
  // A thread that goes to sleep makes a voluntary switch, so their number tells how often threads
  // woke and slept again. Figure compares whole words, so the nonvoluntary line is not mistaken
  // for this one.
  const auto wake_ups = [&] { return SumOverThreads(stage, "status", "voluntary_ctxt_switches:"); };
  // Lets the work that the drag left behind die down before counting starts.
  std::this_thread::sleep_for(3s);
  const double busy_before = busy();
  const double wake_ups_before = wake_ups();
  std::this_thread::sleep_for(10s);
  Print("CPU time in 10 s at rest", {busy() - busy_before}, "ms");
  Print("wake-ups in 10 s at rest", {wake_ups() - wake_ups_before}, "");
}

}  // namespace

int main() try {
  MeasureStarts();
  Stage stage;
  stage.Launch();
  stage.AwaitScene(Pose::kAlone);
  // The order matters: the toggles start from the wizard alone and end with the fortune shown,
  // which the drag needs because it follows both windows.
  MeasureToggles(stage);
  MeasureDrag(stage);
  MeasureRest(stage);
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
