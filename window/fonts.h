// The window's two fonts. Liberation Sans stands for the classic sans serif
// the layout was drawn for: at 9.75 pt every caption fits its label, and at
// 8.25 pt a space is 3 px and a numeral 6 px, which the legend's spacing needs.
// Where the system lacks it, the program brings its own copy: "Tessimo Sans",
// a renamed subset of it with the same outlines, hinting and advances.
#pragma once

#include <QFont>

#include "model/layout.h"

namespace tessimo {

// Both are set in "Liberation Sans" where the system has it, else in the
// built-in "Tessimo Sans", which is made known to Qt the first time a font is
// made. Need a QGuiApplication.

// 9.75 pt regular: the menu bar, buttons, status bar, title and notices.
QFont LargeFont();
// 8.25 pt regular, the dialog font: credits and the tile legend.
QFont SmallFont();
QFont FontOf(layout::Font kind);

} // namespace tessimo
