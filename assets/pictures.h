// The pictures built into the program: a digit's portrait for the slots, its
// tile, and the window icon; and the built-in font. Nothing is read from
// files at run time.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace tessimo::assets {

// Digit 0..9: the 100x100 portrait, 8 bits per pixel with its own palette.
QImage Portrait(int digit);
// Digit 0..9: the portrait reduced to 30x30, on the portrait's palette.
QImage Tile(int digit);

// The same pictures as 32-bit pixels, ready to draw: each decoded when it is
// first asked for and then shared by every box and tile that shows it. A null
// image for a digit outside 0..9.
const QImage& PortraitToDraw(int digit);
const QImage& TileToDraw(int digit);

// The window icon, 32x32 and 16x16, and the 32x32 doubled for screens at 2x.
QIcon Icon();

// The embedded files themselves: a digit's BMPs and the .ico; empty for a
// digit outside 0..9.
QByteArray PortraitFile(int digit);
QByteArray TileFile(int digit);
QByteArray IconFile();
// The built-in font "Tessimo Sans" (.ttf; licence fonts/OFL.txt): Liberation
// Sans Regular cut down and renamed (fonts/README.md). Empty in a build
// without it (TESSIMO_BUILTIN_FONT=OFF).
QByteArray FontFile();

} // namespace tessimo::assets
