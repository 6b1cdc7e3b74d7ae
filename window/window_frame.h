// The frame a window manager will draw around a window, asked for before the
// window is shown, where an X11 window manager answers
// _NET_REQUEST_FRAME_EXTENTS: so that the framed window, not its client area,
// is centred, and placed once rather than moved after it has been framed.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace tessimo {

// The frame's widths, or none where nobody tells them: not X11, no window
// manager, or one that does not answer within a moment.
std::optional<QMargins> FrameToCome(QWidget& window);

} // namespace tessimo
