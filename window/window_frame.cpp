/*
 * Gets the frame widths from an X11 window manager by sending a client message to the root window,
 * then polling a property on the window itself. Each helper blocks for an xcb reply and turns a
 * failed one into an empty or zero value, which ends in nullopt. The request's atom is looked up
 * in the root's list first, so a manager that does not list it costs no polling.
 */
#include "window/window_frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace tessimo {

namespace {

// A window manager answers at once; this only bounds a stale or busy one.
constexpr int kPatienceMs = 500;

// xcb allocates replies with malloc, so they must be released with free, not delete.
struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, Free>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t length) {
    // The length counts 32-bit units, so 4 asks for up to 16 bytes.
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, length), nullptr));
}

// Whether the running window manager lists `wanted` among what it supports.
bool Supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted) {
    const auto list = Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    // An absent property still yields a reply, with format 0, so the null check alone is not
    // enough.
    if (!list || list->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

std::optional<QMargins> Extents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents) {
    const auto value = Property(c, w, extents, XCB_ATOM_CARDINAL, 4);
    // Four 32-bit values make 16 bytes; anything shorter would let v[3] read past the end.
    if (!value || value->format != 32 || xcb_get_property_value_length(value.get()) != 16) {
        return std::nullopt;
    }
    // QMargins takes left, top, right, bottom, so the middle values swap: 1, 2, 30, 4 becomes
    // QMargins(1, 30, 2, 4).
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(value.get()));
    // The property lists left, right, top, bottom.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

} // namespace

std::optional<QMargins> FrameToCome(QWidget& window) {
    // Only windows of the xcb platform are X windows (others may hold an X
    // connection of their own for drawing).
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* c = x11->connection();
    // winId() creates the native window if there is none yet, which lets this work before the
    // window is shown.
    const auto w = static_cast<xcb_window_t>(window.winId());
    const Reply<xcb_get_geometry_reply_t> where(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!where || !Supports(c, where->root, request)) {
        return std::nullopt;
    }
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = request;
    xcb_send_event(c, 0, where->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    const QDeadlineTimer deadline(kPatienceMs);
    // The property is read before the deadline is checked, so at least one attempt is made.
    // Polling leaves Qt's event queue alone but blocks the calling thread.
    do {
        if (auto frame = Extents(c, w, extents)) {
            return frame;
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

} // namespace tessimo
