#include "platform/qt/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>

#include "platform/failure.h"

namespace platform::qt {
namespace {

xcb_connection_t* Server() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t IdOf(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

template <typename Reply>
Reply Take(Reply* reply) {
  const std::unique_ptr<Reply, void (*)(void*)> owned(reply, std::free);
  if (!owned) throw Failure("The X server does not answer.");
  return *owned;
}

xcb_atom_t Atom(std::string_view name) {
  static std::map<std::string_view, xcb_atom_t> known;
  if (!known.contains(name)) {
    const auto request =
        xcb_intern_atom(Server(), 0, static_cast<std::uint16_t>(name.size()), name.data());
    known[name] = Take(xcb_intern_atom_reply(Server(), request, nullptr)).atom;
  }
  return known[name];
}

void SetProperty(const QWidget& window, xcb_atom_t property, xcb_atom_t type,
                 std::initializer_list<std::uint32_t> values) {
  xcb_change_property(Server(), XCB_PROP_MODE_REPLACE, IdOf(window), property, type, 32,
                      static_cast<std::uint32_t>(values.size()), values.begin());
}

// Openbox looks at a window's type again only when it hears that the window's owner has changed.
void MakeOpenboxRereadType(const QWidget& window) {
  if (const QWidget* owner = window.parentWidget()) {
    SetProperty(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {IdOf(*owner)});
  } else {
    SetProperty(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {});
    xcb_delete_property(Server(), IdOf(window), XCB_ATOM_WM_TRANSIENT_FOR);
  }
}

}  // namespace

void SetPosingAsDock(QWidget& window, bool posing) {
  const std::string_view own_type = window.parentWidget() != nullptr ? "_NET_WM_WINDOW_TYPE_UTILITY"
                                                                     : "_NET_WM_WINDOW_TYPE_NORMAL";
  SetProperty(window, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
              {Atom(posing ? "_NET_WM_WINDOW_TYPE_DOCK" : own_type)});
  MakeOpenboxRereadType(window);
}

void SetHintsForShowing(QWidget& window) {
  constexpr std::uint32_t kFunctionsAndDecorations = 3;
  constexpr std::uint32_t kMove = 4;
  constexpr std::uint32_t kClose = 32;
  constexpr std::uint32_t kNoDecorations = 0;

  const bool owned = window.parentWidget() != nullptr;
  SetProperty(window, Atom("_MOTIF_WM_HINTS"), Atom("_MOTIF_WM_HINTS"),
              {kFunctionsAndDecorations, owned ? kClose : kMove | kClose, kNoDecorations, 0, 0});
  if (owned) {
    SetProperty(window, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                {Atom("_NET_WM_STATE_SKIP_TASKBAR"), Atom("_NET_WM_STATE_SKIP_PAGER")});
  }
}

QPoint PositionOnServer(const QWidget& window) {
  const xcb_window_t root =
      Take(xcb_get_geometry_reply(Server(), xcb_get_geometry(Server(), IdOf(window)), nullptr))
          .root;
  const auto corner = Take(xcb_translate_coordinates_reply(
      Server(), xcb_translate_coordinates(Server(), IdOf(window), root, 0, 0), nullptr));
  // Qt scales each screen about its own top-left corner.
  const QPoint origin = window.screen()->geometry().topLeft();
  return origin + (QPoint(corner.dst_x, corner.dst_y) - origin) / window.devicePixelRatio();
}

}  // namespace platform::qt
