/*
 * Talks to the X server over the connection Qt already holds, to learn and request what Qt's own
 * calls do not cover. The two window calls need both that connection and the window's X id, and
 * give up when either is lacking. Their queries are blocking round trips, with each reply freed on
 * leaving its helper. Destroyed windows take another path: a filter sees the event as Qt reads it
 * and queues a call to the registered callback.
 */
#include "platform/qt/x11_window.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The X11 interface is null when Qt runs on another platform, so a null connection is how the
// calls below know that they are off X11.
xcb_connection_t* Connection() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The X window behind `window`, or 0 when it has none or is not an X window.
xcb_window_t XWindowOf(const QWindow& window) {
  // handle() is tested first because winId() would create the native window just by being asked.
  return window.handle() != nullptr ? static_cast<xcb_window_t>(window.winId()) : 0;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 has the server create a name it does not know yet, so XCB_ATOM_NONE here means that the
  // request failed.
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of the property `property` of `window` (at most `count` of them).
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type, std::uint32_t count) {
  const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, count);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  // A property that is not set replies with format 0 and ends here; one of another type comes back
  // without values and gives an empty vector.
  if (reply == nullptr || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The length comes in bytes: 8 bytes make 2 values.
  const int length = xcb_get_property_value_length(reply.get()) / 4;
  return std::vector<std::uint32_t>(values, values + length);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  return reply != nullptr ? reply->root : 0;
}

class WindowLossFilter final : public QAbstractNativeEventFilter {
 public:
  explicit WindowLossFilter(std::function<void(WId)> lost) : m_lost(std::move(lost)) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; without it 145 reads as 17,
    // XCB_DESTROY_NOTIFY.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const WId window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    // Later, from the event loop: the dialogs' handlers do not run inside Qt's event reading.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [lost = m_lost, window] { lost(window); },
        Qt::QueuedConnection);
    // False lets Qt handle the event as well.
    return false;
  }

 private:
  std::function<void(WId)> m_lost;
};

// The filter is no QObject, so that the application, which never deletes a filter, deletes it
// all the same: a child of the application holds it, and its end removes it from the
// application.
class WindowLossWatch final : public QObject {
 public:
  WindowLossWatch(QCoreApplication& application, std::function<void(WId)> lost)
      : QObject(&application), m_filter(std::move(lost)) {
    application.installNativeEventFilter(&m_filter);
  }

 private:
  WindowLossFilter m_filter;
};

}  // namespace

std::optional<bool> X11Iconic(const QWindow& window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t id = XWindowOf(window);
  if (connection == nullptr || id == 0) return std::nullopt;
  const xcb_atom_t wmState = Atom(connection, "WM_STATE");
  constexpr std::uint32_t kIconicState = 3;
  const std::vector<std::uint32_t> state = Property32(connection, id, wmState, wmState, 1);
  // A window without WM_STATE gives false, not an empty optional, so IsMinimized takes it as not
  // minimised instead of falling back on Qt's word.
  return !state.empty() && state[0] == kIconicState;
}

bool X11StartKeyboardMove(const QWindow& window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t id = XWindowOf(window);
  if (connection == nullptr || id == 0) return false;
  const xcb_window_t root = RootOf(connection, id);
  const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
  if (root == 0 || moveResize == xcb_atom_t{XCB_ATOM_NONE}) return false;
  bool supported = false;
  // Without a window manager's list the loop sees nothing, and the caller gets false.
  for (const std::uint32_t atom :
       Property32(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096)) {
    supported = supported || atom == moveResize;
  }
  if (!supported) return false;

  constexpr std::uint32_t kMoveKeyboard = 10;  // _NET_WM_MOVERESIZE_MOVE_KEYBOARD
  constexpr std::uint32_t kSourceApplication = 1;
  const QPoint centre = window.frameGeometry().center();
  xcb_client_message_event_t event = {};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = id;
  event.type = moveResize;
  event.data.data32[0] = static_cast<std::uint32_t>(centre.x());
  event.data.data32[1] = static_cast<std::uint32_t>(centre.y());
  event.data.data32[2] = kMoveKeyboard;
  event.data.data32[3] = 0;  // no button
  event.data.data32[4] = kSourceApplication;
  // The message goes to the root window, where the window manager listens with these masks;
  // event.window tells it which window to move.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  // Sending only queues the message, so it is flushed at once. True means that the request went
  // out, not that a move began.
  xcb_flush(connection);
  return true;
}

void WatchX11WindowLoss(std::function<void(WId)> lost) {
  static QPointer<WindowLossWatch> watch;
  // The pointer clears itself when the application deletes the watch, so a later application can
  // install a new one. While a watch lives, a second call is ignored and its callback dropped.
  if (watch != nullptr || Connection() == nullptr) return;
  watch = new WindowLossWatch(*QCoreApplication::instance(), std::move(lost));
}
