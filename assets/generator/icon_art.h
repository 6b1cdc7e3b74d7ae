// The window icon: the crowned king from digit 1 in a gold-framed blue tile,
// with bolder features at the smallest size so it still reads at 16 x 16.
#pragma once

#include "assets/generator/bitmap_files.h"

#include <QImage>
#include <QPainter>

namespace tessimo::generator {

// The drawing itself, in a 32 x 32 unit square; `bold` widens lines and eyes
// for 16 pixels. The renders below and the SVG icon draw it.
void DrawIcon(QPainter& p, bool bold);

// A full-colour render with transparency, `size` pixels square.
QImage IconRender(int size);
// The 16-colour picture with its mask for the .ico, 16 or 32 pixels square.
IconPicture IconPictureOf(int size);
// That picture as ARGB, masked pixels transparent, for the PNG of that size.
QImage IconPictureImage(const IconPicture& picture);

} // namespace tessimo::generator
