#include "window/x11_visual.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace tessimo {

bool IsVisualOfScreen(std::string_view value, const char* display) {
    bool ok = false;
    const unsigned id =
        QByteArray(value.data(), static_cast<qsizetype>(value.size())).toUInt(&ok, 0);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!ok || x11 == nullptr || x11->connection() == nullptr) {
        return false;
    }
    // The screen the display's name gives (":0.1" is screen 1), as Qt picks it.
    int number = 0;
    int screen = 0;
    char* host = nullptr;
    if (xcb_parse_display(display, &host, &number, &screen) != 0) {
        std::free(host);
    }
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(x11->connection()));
    for (; roots.rem > 0 && screen > 0; --screen) {
        xcb_screen_next(&roots);
    }
    if (roots.rem == 0) {
        return false;
    }
    for (auto depths = xcb_screen_allowed_depths_iterator(roots.data); depths.rem > 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == id) {
                return true;
            }
        }
    }
    return false;
}

} // namespace tessimo
