#include "window/close_request.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace tessimo {

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

bool IsCloseRequest(const QByteArray& eventType, void* message, WId window) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (client->format != 32 || client->window != window || x11 == nullptr) {
        return false;
    }
    // Asked once, on the first client message: the atoms stay for the server's life.
    static const xcb_atom_t protocols = Atom(x11->connection(), "WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = Atom(x11->connection(), "WM_DELETE_WINDOW");
    return client->type == protocols && client->data.data32[0] == deleteWindow;
}

} // namespace tessimo
