// The window's two fonts. Liberation Sans stands for the classic sans serif
// the layout was drawn for: at 9.75 pt every caption fits its label, and at
// 8.25 pt a space is 3 px and a numeral 6 px, which the legend's spacing needs.
#pragma once

#include <QFont>

#include "model/layout.h"

namespace tessimo {

inline constexpr const char* kFontFamily = "Liberation Sans";

// 9.75 pt regular: buttons, status bar, title and notices.
QFont LargeFont();
// 8.25 pt regular, the dialog font: credits and the tile legend.
QFont SmallFont();
QFont FontOf(layout::Font kind);

} // namespace tessimo
