/*
 * Starts Xvfb, connects to it through Xlib and offers fake input, window properties, captures and
 * a record of window events. The connection needs the display name, which is read from the output
 * of the running server. Input goes out through XTest, while pointer_ and held_ keep what was
 * asked for, so that AwaitInput can tell when the server has caught up. Questions about which
 * windows have shown, where, and what was pressed first call ReadEvents, which empties the event
 * queue into top_levels_, sightings_ and presses_.
 */
#include "tests/desktop/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <regex>
#include <span>
#include <stdexcept>

using platform::Point;
using platform::Rect;

namespace {

// Takes over an array that Xlib has allocated.
template <typename Item>
std::vector<Item> Take(Item* items, auto count) {
  std::vector<Item> copy(items, items + count);
  XFree(items);
  return copy;
}

// The masks are consecutive bits: button 3 shifts Button1Mask, 1 << 8, by two places to 1 << 10.
unsigned MaskOf(XServer::Button button) { return unsigned{Button1Mask} << (button - 1); }

std::string AwaitDisplayName(const Process& xvfb) {
  // The closing newline keeps a half-written number from being taken. A line "99" among other
  // messages gives ":99".
  const std::regex number_alone("(^|\n)([0-9]+)\n");
  std::string output;
  std::smatch match;
  // `match` points into `output`, which therefore has to live until the name is formatted.
  if (!Eventually([&] { return std::regex_search(output = xvfb.Output(), match, number_alone); })) {
    throw std::runtime_error("Xvfb did not start: " + output);
  }
  return match.format(":$2");
}

}  // namespace

struct XServer::Connection {
  explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (display == nullptr) throw std::runtime_error("Could not connect to " + name);
  }
  ~Connection() { XCloseDisplay(display); }

  Atom Intern(const std::string& name) const { return XInternAtom(display, name.c_str(), False); }

  // `Item` must suit the property's format: Xlib delivers 32-bit items as long, even where that
  // has 64 bits, and 8-bit items as char.
  template <typename Item>
  std::vector<Item> Property(WindowId window, const std::string& name) const {
    Atom type = None;
    int format = 0;
    // These starting values stand if the request fails, and the result is then empty.
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    // The length counts units of four bytes, so at most 256 KiB are read and the rest is left out.
    XGetWindowProperty(display, window, Intern(name), 0, 1 << 16, False, AnyPropertyType, &type,
                       &format, &count, &rest, &data);
    return Take(reinterpret_cast<Item*>(data), count);
  }

  platform::Picture Image(Drawable source, Rect area) const {
    XImage* image =
        XGetImage(display, source, area.left, area.top, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("Could not capture an image");
    const auto* first = reinterpret_cast<const platform::Pixel*>(image->data);
    std::vector pixels(first, first + std::ptrdiff_t{area.width} * area.height);
    const bool has_alpha = image->depth == 32;
    XDestroyImage(image);
    // Without alpha in the source, the bits of opaque black are added, so that pixels compare
    // equal to those that platform::Rgb makes.
    if (!has_alpha) {
      for (platform::Pixel& pixel : pixels) pixel |= platform::Rgb(0, 0, 0);
    }
    return {{area.width, area.height}, std::move(pixels)};
  }

  Display* display;
};

XServer::XServer()
    : xvfb_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
             std::to_string(kScreen.width) + "x" + std::to_string(kScreen.height) + "x24"}),
      name_(AwaitDisplayName(xvfb_)),
      x_(std::make_unique<Connection>(name_)) {
  // A window may go away while we ask about it; the answer is then empty.
  XSetErrorHandler([](Display* /*display*/, XErrorEvent* /*error*/) { return 0; });
  // Reports windows created, moved, mapped and unmapped directly below the root. It must come
  // before any window opens, or ReadEvents would miss its beginnings.
  XSelectInput(x_->display, Root(), SubstructureNotifyMask);
  XSync(x_->display, False);
}

// Defined here because destroying the pointer to Connection needs the complete type.
XServer::~XServer() = default;

void XServer::MovePointer(Point place) {
  pointer_ = place;
  // Xlib may only queue this. A later call that waits for a reply, such as the query in
  // AwaitInput, sends it off.
  XTestFakeMotionEvent(x_->display, 0, place.x, place.y, 0);
}

void XServer::Press(Button button) {
  held_ |= MaskOf(button);
  XTestFakeButtonEvent(x_->display, button, True, 0);
}

void XServer::Release(Button button) {
  held_ &= ~MaskOf(button);
  XTestFakeButtonEvent(x_->display, button, False, 0);
}

void XServer::Type(const std::string& key) {
  // `key` is a keysym name such as "Return". No modifier is pressed, so "A" types a small letter.
  const KeyCode code = XKeysymToKeycode(x_->display, XStringToKeysym(key.c_str()));
  XTestFakeKeyEvent(x_->display, code, True, 0);
  XTestFakeKeyEvent(x_->display, code, False, 0);
}

void XServer::AwaitInput() {
  Await("the pointer to thaw", [&] {
    WindowId window = 0;
    Point place;
    Point local;
    unsigned held = 0;
    XQueryPointer(x_->display, Root(), &window, &window, &place.x, &place.y, &local.x, &local.y,
                  &held);
    // `held` also reports modifier keys and locks, so none may be active here, or the wait runs to
    // its deadline.
    return place == pointer_ && held == held_;
  });
}

void XServer::Request(const std::string& what, WindowId window, std::vector<long> arguments) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = x_->Intern(what);
  event.xclient.format = 32;
  // The message has room for five values; those not given stay zero.
  std::ranges::copy(arguments, event.xclient.data.l);
  // Managers listen on the root window with these masks, so the message goes there and not to
  // `window` itself.
  XSendEvent(x_->display, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(x_->display, False);
}

WindowId XServer::OpenWindow(Rect bounds, platform::Pixel color, const std::string& type) {
  // The screen is 24 bits deep, so the top byte of `color` is cut off.
  const WindowId window = XCreateSimpleWindow(
      x_->display, Root(), bounds.left, bounds.top, static_cast<unsigned>(bounds.width),
      static_cast<unsigned>(bounds.height), 0, 0, color & 0xFFFFFF);
  const Atom type_atom = x_->Intern("_NET_WM_WINDOW_TYPE_" + type);
  XChangeProperty(x_->display, window, x_->Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&type_atom), 1);
  XSizeHints hints{};
  // Marks the position as the user's choice, so that the manager keeps it instead of placing the
  // window itself.
  hints.flags = USPosition;
  XSetWMNormalHints(x_->display, window, &hints);
  // ReadEvents counts these presses.
  XSelectInput(x_->display, window, ButtonPressMask);
  // A manager that is still starting may overlook the first request.
  Await("the window manager to show a window", [&] {
    XMapWindow(x_->display, window);
    return Viewable(window);
  });
  return window;
}

WindowId XServer::Root() const { return XDefaultRootWindow(x_->display); }

// Looks only at windows the manager lists, and compares titles byte for byte. Zero means that none
// matches or that the match is not viewable.
WindowId XServer::Find(const std::string& title) {
  for (const WindowId window : x_->Property<WindowId>(Root(), "_NET_CLIENT_LIST")) {
    const bool named = std::ranges::equal(x_->Property<char>(window, "_NET_WM_NAME"), title);
    if (named && Viewable(window)) return window;
  }
  return 0;
}

// Besides a window this may be None or PointerRoot, which are 0 and 1.
WindowId XServer::Focused() {
  WindowId window = 0;
  int revert_to = 0;
  XGetInputFocus(x_->display, &window, &revert_to);
  return window;
}

bool XServer::Showing(platform::Size size) {
  ReadEvents();
  return std::ranges::any_of(top_levels_, [&](const auto& entry) {
    const TopLevel& window = entry.second;
    return window.mapped && platform::Size{window.bounds.width, window.bounds.height} == size;
  });
}

bool XServer::TooltipShowing() {
  ReadEvents();
  return std::ranges::any_of(top_levels_, [](const auto& entry) {
    // Judged by shape and by bypassing the manager: 120 by 20 counts, 40 by 20 is too narrow.
    const auto& [bounds, mapped, unmanaged] = entry.second;
    return mapped && unmanaged && bounds.width > 50 && bounds.height < 50;
  });
}

std::vector<long> XServer::Numbers(WindowId window, const std::string& property) {
  return x_->Property<long>(window, property);
}

bool XServer::Lists(WindowId window, const std::string& property, const std::string& atom) {
  return std::ranges::count(x_->Property<Atom>(window, property), x_->Intern(atom)) > 0;
}

std::vector<Rect> XServer::Outline(WindowId window) {
  int count = 0;
  int order = 0;
  // A window without a shape yields one rectangle, its own bounds. Places are relative to the
  // window.
  XRectangle* rects = XShapeGetRectangles(x_->display, window, ShapeBounding, &count, &order);
  std::vector<Rect> outline;
  for (const auto& [x, y, width, height] : Take(rects, count)) {
    outline.push_back({x, y, width, height});
  }
  return outline;
}

platform::Picture XServer::Capture(Rect area) { return x_->Image(Root(), area); }

void XServer::Buffer(WindowId window) {
  // In automatic mode the server still paints the window on the screen. CaptureBuffer needs this
  // call first.
  XCompositeRedirectWindow(x_->display, window, CompositeRedirectAutomatic);
}

platform::Picture XServer::CaptureBuffer(WindowId window, platform::Size size) {
  // A resized window gets a new buffer, so the name is asked for afresh each time.
  const Pixmap buffer = XCompositeNameWindowPixmap(x_->display, window);
  platform::Picture picture = x_->Image(buffer, {0, 0, size.width, size.height});
  XFreePixmap(x_->display, buffer);
  return picture;
}

unsigned XServer::ResourceCount(WindowId window) {
  int count = 0;
  XResType* types = nullptr;
  // Any window of a client stands for all that the client holds.
  XResQueryClientResources(x_->display, window, &count, &types);
  unsigned total = 0;
  for (const XResType& type : Take(types, count)) total += type.count;
  return total;
}

std::vector<Point> XServer::PlacesOf(platform::Size size) {
  ReadEvents();
  std::vector<Point> places;
  // In order of time, with repeats where several events reported the same place.
  for (const auto& [left, top, width, height] : sightings_) {
    if (platform::Size{width, height} == size) places.push_back({left, top});
  }
  return places;
}

int XServer::PressesOnOwnWindows() {
  ReadEvents();
  return presses_;
}

void XServer::ReadEvents() {
  // Brings in the events of all that the server has done so far.
  XSync(x_->display, False);
  while (XPending(x_->display) > 0) {
    XEvent event;
    XNextEvent(x_->display, &event);
    if (event.type == ButtonPress) ++presses_;
    // Skips events that a client sent, since they need not reflect what the server did.
    if (event.xany.send_event != 0) continue;

    const auto update = [&](WindowId id, const auto& change) {
      TopLevel& window = top_levels_[id];
      change(window);
      // Only a mapped window is sighted. One created at 0,0 and moved to 390,283 before it is
      // mapped leaves a single sighting, at 390,283.
      if (window.mapped) sightings_.push_back(window.bounds);
    };
    const auto place = [&](const auto& to) {
      update(to.window, [&](TopLevel& window) {
        window.bounds = {to.x, to.y, to.width, to.height};
      });
    };
    if (event.type == CreateNotify) place(event.xcreatewindow);
    if (event.type == ConfigureNotify) place(event.xconfigure);
    // Destroying a mapped window unmaps it first, so this covers windows that are gone too.
    if (event.type == UnmapNotify) top_levels_[event.xunmap.window].mapped = false;
    if (event.type == MapNotify) {
      update(event.xmap.window, [&](TopLevel& window) {
        window.mapped = true;
        window.unmanaged = event.xmap.override_redirect != 0;
      });
    }
  }
}

// Viewable means that all ancestors are mapped as well, so a window inside a hidden frame does not
// count. Nor does one that no longer exists.
bool XServer::Viewable(WindowId window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(x_->display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}
