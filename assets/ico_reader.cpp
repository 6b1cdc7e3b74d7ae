/*
 * Decodes an icon file held in memory into one image per directory entry. ReadIco checks the file
 * header and walks the directory; ReadPicture checks and decodes the bitmap each entry points to.
 * A null image from it makes the whole result empty.
 */
#include "assets/ico_reader.h"

#include <cstdint>

#include "assets/bitmap_bytes.h"

namespace tessimo::assets {

namespace {

// One picture: BITMAPINFOHEADER, palette, colour rows and mask rows, bottom-up.
QImage ReadPicture(const QByteArray& b, qsizetype at, qsizetype length) {
    if (at < 0 || length < 40 || at + length > b.size() || ReadLe(b, at, 4) != 40) {
        return {};
    }
    const int w = int(ReadLe(b, at + 4, 4));
    // The stored height counts the colour rows and the mask rows together, so a 32-pixel icon says
    // 64.
    const int h = int(ReadLe(b, at + 8, 4)) / 2;
    const int bits = int(ReadLe(b, at + 14, 2));
    if (ReadLe(b, at + 16, 4) != 0 || (bits != 1 && bits != 4 && bits != 8) || w <= 0 || w > 256 ||
        h <= 0 || h > 256) {
        return {};
    }
    // A count of zero stands for the full palette, for example 16 colours at 4 bits.
    const int colours = ReadLe(b, at + 32, 4) ? int(ReadLe(b, at + 32, 4)) : 1 << bits;
    const qsizetype palette = at + 40;
    const qsizetype pixels = palette + 4 * colours;
    const qsizetype mask = pixels + qsizetype(Stride(w, bits)) * h;
    if (colours > (1 << bits) || mask + qsizetype(Stride(w, 1)) * h > at + length) {
        return {};
    }
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom-up, so y = 0 reads the last one.
        const qsizetype row = pixels + qsizetype(Stride(w, bits)) * (h - 1 - y);
        const qsizetype maskRow = mask + qsizetype(Stride(w, 1)) * (h - 1 - y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y)); // no call per pixel
        for (int x = 0; x < w; ++x) {
            const int bit = x * bits;
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 2 reads byte 1 shifted
            // by 4, x = 3 the same byte unshifted.
            const int index =
                (std::uint8_t(b[row + bit / 8]) >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
            const bool clear = (std::uint8_t(b[maskRow + x / 8]) >> (7 - x % 8)) & 1;
            const qsizetype entry = palette + 4 * qsizetype(index < colours ? index : 0);
            // Palette entries are stored blue, green, red. A set mask bit makes the pixel fully
            // transparent whatever its colour.
            line[x] = clear ? 0u
                            : qRgb(std::uint8_t(b[entry + 2]), std::uint8_t(b[entry + 1]),
                                   std::uint8_t(b[entry]));
        }
    }
    return out;
}

} // namespace

std::vector<QImage> ReadIco(const QByteArray& b) {
    if (b.size() < 6 || ReadLe(b, 0, 2) != 0 || ReadLe(b, 2, 2) != 1) {
        return {};
    }
    const int count = int(ReadLe(b, 4, 2));
    if (b.size() < 6 + 16 * count) {
        return {};
    }
    std::vector<QImage> pictures;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        QImage picture =
            ReadPicture(b, qsizetype(ReadLe(b, entry + 12, 4)), qsizetype(ReadLe(b, entry + 8, 4)));
        if (picture.isNull()) {
            return {};
        }
        pictures.push_back(picture);
    }
    return pictures;
}

} // namespace tessimo::assets
