// The close box's request as the X11 window system sends it: a WM_PROTOCOLS
// client message with WM_DELETE_WINDOW. Qt drops it while a modal box blocks
// the window; the game looks for it itself so that it ends in every state.
#pragma once

#include <QByteArray>
#include <QWindow>

namespace tessimo {

// Whether `message`, a native event Qt hands a widget of `window`'s, is a
// request to close `window` (only Qt's xcb platform hands such events).
bool IsCloseRequest(const QByteArray& eventType, void* message, WId window);

} // namespace tessimo
