/*
 * Sends requests to the X server over the connection that Qt already holds. Queries go through
 * Await, which blocks until the reply is there; changes of properties and messages to the manager
 * are sent without waiting for an answer. Atom turns the names that callers use into the server's
 * numbers and remembers them.
 */
#include "platform/qt/x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/failure.h"

namespace platform::qt::x11 {
namespace {

constexpr std::uint8_t kBitsPerNumber = 32;

xcb_connection_t* Server() {
  // Qt owns the connection, so it must not be closed here. There is one only while a
  // QGuiApplication runs on X11.
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Waits for the reply to a request.
template <typename Reply, typename Request>
auto Await(Reply* (*receive)(xcb_connection_t*, Request, xcb_generic_error_t**), Request request) {
  // xcb allocates replies with malloc, so they go back through free.
  std::unique_ptr<Reply, void (*)(void*)> reply(receive(Server(), request, nullptr), std::free);
  // No reply can also mean that the server refused the request, for example over a window that is
  // gone.
  if (!reply) throw Failure("The X server does not answer.");
  return reply;
}

xcb_window_t RootOf(const QWidget& window) {
  return Await(xcb_get_geometry_reply, xcb_get_geometry(Server(), IdOf(window)))->root;
}

}  // namespace

std::uint32_t Atom(std::string_view name) {
  // The map keeps views of the names, not copies, so a name must last as long as the program, as a
  // literal does.
  static std::map<std::string_view, xcb_atom_t> known;
  if (!known.contains(name)) {
    const auto size = static_cast<std::uint16_t>(name.size());
    known[name] =
        Await(xcb_intern_atom_reply, xcb_intern_atom(Server(), 0, size, name.data()))->atom;
  }
  return known[name];
}

std::uint32_t IdOf(const QWidget& window) { return static_cast<std::uint32_t>(window.winId()); }

std::vector<std::uint32_t> GetProperty(const QWidget& window, std::string_view property) {
  constexpr std::uint32_t kMostNumbers = 64;
  const auto reply = Await(
      xcb_get_property_reply,
      xcb_get_property(Server(), 0, IdOf(window), Atom(property), XCB_ATOM_ANY, 0, kMostNumbers));
  // A missing property is reported with format 0, so it ends here too.
  if (reply->format != kBitsPerNumber) return {};
  const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {first, first + reply->value_len};
}

void SetProperty(const QWidget& window, std::string_view property, std::string_view type,
                 Numbers values) {
  // With no values this leaves a property of length zero, which still exists until DeleteProperty
  // removes it.
  xcb_change_property(Server(), XCB_PROP_MODE_REPLACE, IdOf(window), Atom(property), Atom(type),
                      kBitsPerNumber, static_cast<std::uint32_t>(values.size()), values.begin());
}

void DeleteProperty(const QWidget& window, std::string_view property) {
  xcb_delete_property(Server(), IdOf(window), Atom(property));
}

void AskManager(const QWidget& window, std::string_view request, Numbers arguments) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = kBitsPerNumber;
  message.window = IdOf(window);
  message.type = Atom(request);
  // A client message has room for five numbers; those not given stay zero.
  std::ranges::copy(arguments, message.data.data32);
  // The manager listens at the root window, so the message goes there and names the window it is
  // about.
  xcb_send_event(Server(), 0, RootOf(window),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

std::uint32_t InputFocus() {
  return Await(xcb_get_input_focus_reply, xcb_get_input_focus(Server()))->focus;
}

QPoint CornerOf(const QWidget& window) {
  const auto corner =
      Await(xcb_translate_coordinates_reply,
            xcb_translate_coordinates(Server(), IdOf(window), RootOf(window), 0, 0));
  return {corner->dst_x, corner->dst_y};
}

}  // namespace platform::qt::x11
