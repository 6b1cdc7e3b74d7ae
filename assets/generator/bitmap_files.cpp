/*
 * Builds complete BMP and ICO files in memory, appending their fields strictly in file order. The
 * two formats share the little-endian writers, the info header and the palette writer. A BMP's
 * offsets follow from the image's size and colour count, whereas an icon's directory states the
 * length and offset of the pictures behind it, so those are encoded first and appended last.
 */
#include "assets/generator/bitmap_files.h"

#include <cstdint>

#include "assets/bitmap_bytes.h"

namespace tessimo::generator {

using assets::Stride;

namespace {

void U16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}
void U32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(char((v >> shift) & 0xff));
    }
}

// BITMAPINFOHEADER; `rows` is the height as stored (an icon stores twice its height).
void InfoHeader(QByteArray& out, int width, int rows, int bits, int imageBytes, int colours) {
    U32(out, 40);
    U32(out, std::uint32_t(width));
    U32(out, std::uint32_t(rows)); // positive: rows run bottom-up
    U16(out, 1);                   // planes
    U16(out, std::uint16_t(bits));
    U32(out, 0); // BI_RGB, uncompressed
    U32(out, std::uint32_t(imageBytes));
    U32(out, 3780); // 96 dots per inch, in pixels per metre
    U32(out, 3780);
    U32(out, std::uint32_t(colours));
    U32(out, 0); // all colours important
}

// Writes exactly `entries` entries of blue, green, red and zero. Past the end of `colours` it pads
// with black, so an icon with 10 colours still fills its 16 slots.
void Palette(QByteArray& out, const QList<QRgb>& colours, int entries) {
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
}

} // namespace

QByteArray Bmp8(const QImage& indexed) {
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    const int w = indexed.width();
    const int h = indexed.height();
    const int colours = int(indexed.colorTable().size());
    const int stride = Stride(w, 8);
    // With 256 colours the pixels start at 14 + 40 + 1024 = 1078.
    const int offset = 14 + 40 + 4 * colours;
    QByteArray out;
    out.append("BM");
    U32(out, std::uint32_t(offset + stride * h));
    U32(out, 0); // reserved
    U32(out, std::uint32_t(offset));
    InfoHeader(out, w, h, 8, stride * h, colours);
    Palette(out, indexed.colorTable(), colours);
    for (int y = h - 1; y >= 0; --y) {
        const uchar* line = indexed.constScanLine(y);
        // Copies `w` bytes, leaving out QImage's own row padding; a 30-pixel row has stride 32 and
        // gets two zero bytes.
        out.append(reinterpret_cast<const char*>(line), w);
        out.append(QByteArray(stride - w, '\0'));
    }
    return out;
}

namespace {

// `transparent` must hold w * h entries, and palette indices must stay below 16 or they would
// spill out of their half byte.
QByteArray IconImageBytes(const IconPicture& picture) {
    const QImage& image = picture.indexed;
    const int w = image.width();
    const int h = image.height();
    const int xorStride = Stride(w, 4);
    const int andStride = Stride(w, 1);
    QByteArray out;
    // For 32 x 32 the strides are 16 and 4, so the image size is 20 * 32 = 640 and the stored
    // height 64.
    InfoHeader(out, w, 2 * h, 4, (xorStride + andStride) * h, 16);
    Palette(out, image.colorTable(), 16);
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A left-out pixel is black in the colour bits, as the mask expects.
            const bool clear = picture.transparent[std::size_t(y * w + x)];
            const int index = clear ? 0 : image.pixelIndex(x, y);
            // Even columns take the high half of a byte, odd ones the low half.
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (picture.transparent[std::size_t(y * w + x)]) {
                // A set bit hides the pixel, leftmost in the top bit: x = 10 sets 0x20 in byte 1.
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray Ico4(const std::vector<IconPicture>& pictures) {
    QByteArray out;
    U16(out, 0); // reserved
    U16(out, 1); // an icon, not a cursor
    U16(out, std::uint16_t(pictures.size()));
    std::vector<QByteArray> images;
    for (const IconPicture& p : pictures) {
        images.push_back(IconImageBytes(p));
    }
    // Two pictures start at 6 + 32 = 38; a 32 x 32 one takes 40 + 64 + 640 = 744 bytes, which puts
    // the next at 782.
    std::uint32_t offset = std::uint32_t(6 + 16 * pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // One byte per side, so 256 is stored as 0, which the format reads as 256.
        out.append(char(pictures[i].indexed.width()));
        out.append(char(pictures[i].indexed.height()));
        out.append(char(16)); // colours
        out.append('\0');
        U16(out, 1); // planes
        U16(out, 4); // bits per pixel
        U32(out, std::uint32_t(images[i].size()));
        U32(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const QByteArray& image : images) {
        out.append(image);
    }
    return out;
}

} // namespace tessimo::generator
