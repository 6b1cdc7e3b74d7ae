// Whether a visual id given on the command line is one of the X screen's:
// Qt's xcb plugin takes any number for "-visual" and, for one the screen
// does not have, crashes when it makes the window.
#pragma once

#include <string_view>

namespace tessimo {

// Reads `value` as Qt reads it (decimal, 0x hexadecimal, 0 octal) and tells
// whether it is the id of a visual of the screen Qt opened on the xcb
// platform, the one `display` names ("-display"'s value, or null for DISPLAY).
bool IsVisualOfScreen(std::string_view value, const char* display);

} // namespace tessimo
