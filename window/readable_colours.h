// Every text stays readable whatever the desktop's theme: where the theme
// sets a text on a background at less than 4.5:1 (WCAG 2.1 AA), the
// background is moved away from the text, in lightness only, until it reads;
// every other colour stays the theme's, so a dark theme still gives a dark
// window. (Qt's own selection colour, under white text at 3.7:1, is one.)
#pragma once

#include <QPalette>
#include <QWidget>

namespace tessimo {

// The theme's palette with each text readable on its background, in the active
// and the inactive group (Qt paints a window without the focus, and its open
// menu, with the inactive one); disabled texts are left as they are.
QPalette ReadablePalette(const QPalette& theme);

// Gives a window, and so every widget in it, a palette of its own with each
// text readable on its background (disabled texts as they are); a window
// whose theme's colours all read keeps them untouched. (Set on the
// application instead, the palette would be copied anew into every help box
// and the style would cache its drawings once per box.)
void KeepTextsReadable(QWidget& window);

} // namespace tessimo
