// The one seam to a window system. A backend speaks logical pixels, and only creates, moves,
// shapes, paints and reports; which backend the program has is decided by what is linked.
//
// A backend may call a callback at any time. Callbacks only put an event into the layer's queue, so
// no handler of the program ever runs, and nothing is ever thrown, inside a toolkit's own code.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/color.h"
#include "platform/picture.h"
#include "platform/region.h"
#include "platform/units.h"

namespace platform {

using Callback = std::function<void()>;

enum MouseButton {
  kLeftButton = 1,
  kRightButton = 2,
  kMiddleButton = 4,
  kBackButton = 8,
  kForwardButton = 16
};
enum ModifierKey { kShiftKey = 1, kControlKey = 2, kAltKey = 4 };

// From a press to the last release a surface goes on reporting, wherever the pointer is.
struct MouseReport {
  enum Kind { kPress, kDoublePress, kRelease, kMove, kTakenAway };
  Kind kind = kMove;
  int buttons = 0;  // The MouseButton pressed or released; for a move, all that are held.
  int keys = 0;     // Every ModifierKey that is held.
  Point on_screen{};
};

struct SurfaceSettings {
  std::string_view tooltip;
  std::function<void(MouseReport)> on_mouse;
};

// Of the one font, which all controls and tooltips use.
inline constexpr int kFontHeight = 11;

struct ButtonSettings {
  Rect bounds;
  std::string_view caption;
  std::string_view tooltip;
  Callback on_click;
};

// Of a read-only box of centred lines, without border or scroll bars.
struct TextBoxSettings {
  Rect bounds;
  std::string_view tooltip;
  Pixel text_color;
  Pixel back_color;
};

// Replaces the whole text of a text box. Lines end in CR LF.
using TextWriter = std::function<void(std::string_view)>;

// A borderless top-level window, or a surface inside one.
class Window {
 public:
  virtual ~Window() = default;

  // On the screen, where nothing may hold it back; for a surface, within its window.
  virtual void SetBounds(Rect bounds) = 0;
  // Painted at once, at the top-left corner. Without a picture a window paints nothing at all.
  virtual void SetPicture(const Picture& picture) = 0;
  virtual void SetOutline(std::optional<WindowRegion> outline, bool redraw) = 0;
  virtual std::optional<WindowRegion> Outline() const = 0;

  // The rest is for top-level windows.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Focus() = 0;
  // Whether another window of this program has the keyboard.
  virtual bool OtherHasKeyboard() const = 0;
  // Where the desktop has the window so far, which may lag behind SetBounds.
  virtual Point Position() const = 0;
  // The moves are over for now: undo whatever it took to let the window go anywhere.
  virtual void Rest() = 0;

  // The Tab key visits buttons and text boxes in the order in which they were added.
  virtual void AddButton(const ButtonSettings& settings) = 0;
  virtual TextWriter AddTextBox(const TextBoxSettings& settings) = 0;
  virtual std::unique_ptr<Window> AddSurface(const SurfaceSettings& settings) = 0;
};

struct WindowReports {
  Callback on_painted;
  Callback on_moved;
  Callback on_close_request;
};

struct WindowSettings {
  std::string_view caption;
  Picture icon;
  // A window with an owner stays above it, and has no taskbar button.
  Window* owner;
  WindowReports reports;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Hidden at first; it offers neither maximising nor minimising.
  virtual std::unique_ptr<Window> NewWindow(const WindowSettings& settings) = 0;
  virtual Rect Screen() const = 0;
  virtual Pixel SystemColor(int index) const = 0;
  // Application-modal, with an OK button and no icon.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;

  // Reports what has happened so far, and returns without waiting.
  virtual void Poll() = 0;
  // Sleeps until there may be something to report, or until Wake is called.
  virtual void Wait() = 0;
  virtual void Wake() = 0;
  virtual void StartTimer(std::chrono::milliseconds delay, Callback on_expiry) = 0;
};

std::unique_ptr<Desktop> ConnectToDesktop(std::string_view program_name);

// Tells the user why the program is ending. Needs no open desktop.
void ReportFailure(std::string_view program_name, std::string_view text);

}  // namespace platform
