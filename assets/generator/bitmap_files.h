// Writing the asset files byte by byte, so their headers are exactly what we
// want: 8-bit palette BMPs and a 4-bit ICO with a transparency mask.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace tessimo::generator {

// An uncompressed 8 bits-per-pixel BMP of an Indexed8 image, with its palette.
QByteArray Bmp8(const QImage& indexed);

// One picture of an icon: at most 16 colours, and the pixels to leave out.
struct IconPicture {
    QImage indexed;                // Format_Indexed8, palette of at most 16 opaque colours
    std::vector<bool> transparent; // row by row, top to bottom
};

// An .ico holding the given pictures, each 4 bits per pixel plus its AND mask.
QByteArray Ico4(const std::vector<IconPicture>& pictures);

} // namespace tessimo::generator
