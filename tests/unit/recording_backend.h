// A backend without a screen: it writes down what it is told, and reports what a test makes happen.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"

struct RecordedWindow final : platform::Window {
  struct Control {
    platform::Rect bounds;
    std::string caption;
    std::string tooltip;
    platform::Callback click;
  };

  explicit RecordedWindow(std::string_view name);

  void SetBounds(platform::Rect new_bounds) override;
  void SetPicture(const platform::Picture& new_picture) override;
  void SetOutline(std::optional<platform::WindowRegion> new_outline, bool redraw) override;
  std::optional<platform::WindowRegion> Outline() const override { return outline; }
  void Show() override;
  void Hide() override;
  void Focus() override { Record("focus"); }
  bool OtherHasKeyboard() const override { return other_has_keyboard; }
  platform::Point Position() const override;
  void Rest() override { at_rest = true; }
  void AddButton(const platform::ButtonSettings& settings) override;
  platform::TextWriter AddTextBox(const platform::TextBoxSettings& settings) override;
  std::unique_ptr<Window> AddSurface(const platform::SurfaceSettings& settings) override;

  void Record(const std::string& what) const;

  std::string name;
  Window* owner = nullptr;
  platform::WindowReports reports;
  std::function<void(platform::MouseReport)> on_mouse;
  platform::Rect bounds;
  // Where the desktop has the window, if that is not where it was told to put it.
  std::optional<platform::Point> kept_at;
  bool visible = false;
  bool at_rest = true;
  bool other_has_keyboard = false;
  platform::Picture picture;
  std::optional<platform::WindowRegion> outline;
  std::vector<Control> controls;
  std::string text;
};

struct RecordingDesktop final : platform::Desktop {
  static constexpr platform::Pixel kSystemColor = platform::Rgb(200, 201, 202);

  std::unique_ptr<platform::Window> NewWindow(const platform::WindowSettings& settings) override;
  platform::Rect Screen() const override { return {0, 0, 1280, 800}; }
  platform::Pixel SystemColor(int /*index*/) const override { return kSystemColor; }
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void Poll() override;
  void Wait() override;
  void Wake() override {}
  void StartTimer(std::chrono::milliseconds delay, platform::Callback on_expiry) override;
};

// What the desktop of the running program has seen; it outlasts that program's end.
struct Recording {
  // By caption; the one surface is "surface".
  RecordedWindow& operator[](const std::string& name) const { return *windows.at(name); }

  // Makes something happen on the desktop; the layer hears of it at its next poll.
  void Happen(platform::Callback report) { unreported.push_back(std::move(report)); }
  void Mouse(platform::MouseReport::Kind kind, platform::Point on_screen, int buttons = 1);
  void DoubleClick(platform::Point on_screen);
  void Click(const std::string& window, const std::string& caption);

  // Lets time pass, with events delivered as they fall due.
  void Pass(std::chrono::milliseconds time);

  std::vector<std::string> log;
  std::vector<std::string> messages;
  std::map<std::string, RecordedWindow*> windows;
  std::vector<platform::Callback> unreported;
  std::multimap<std::chrono::milliseconds, platform::Callback> timers;
  std::chrono::milliseconds now{};
  bool paints = true;
};

extern Recording recording;
