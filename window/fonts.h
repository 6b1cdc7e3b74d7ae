// The window's two fonts. Liberation Sans stands for the classic sans serif
// the layout was drawn for; it has the same metrics at these sizes.
#pragma once

#include <QFont>

#include "window/layout.h"

namespace tessimo {

inline constexpr const char* kFontFamily = "Liberation Sans";

// 9.75 pt regular: buttons, status bar, title and notices.
QFont LargeFont();
// 8.25 pt regular, the dialog font: credits and the tile legend.
QFont SmallFont();
QFont FontOf(layout::Font kind);

} // namespace tessimo
