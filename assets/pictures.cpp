// The pictures come from Qt resources compiled into the program (see
// CMakeLists.txt); they are stored uncompressed, as the generator wrote them.
#include "assets/pictures.h"

#include "assets/bitmap_bytes.h"
#include "assets/ico_reader.h"

#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tessimo::assets {

namespace {

QByteArray Embedded(const QString& path) {
    const QResource resource(path);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

QByteArray DigitFile(const char* kind, int digit) {
    if (digit < 0 || digit > 9) {
        return {};
    }
    return Embedded(QStringLiteral(":/tessimo/%1s/%1-%2.bmp").arg(QLatin1String(kind)).arg(digit));
}

// An uncompressed 8-bit BMP (BITMAPINFOHEADER, bottom-up rows) as Format_Indexed8
// with the file's palette; a null image for anything else. The pictures are
// only ever of this one kind, and reading it here spares the start-up Qt's
// general image loader (its format probing and plugin lookup).
QImage ReadBmp8(const QByteArray& b) {
    constexpr qsizetype kPalette = 14 + 40;
    if (b.size() < kPalette || b[0] != 'B' || b[1] != 'M' || ReadLe(b, 14, 4) != 40 ||
        ReadLe(b, 26, 2) != 1 || ReadLe(b, 28, 2) != 8 || ReadLe(b, 30, 4) != 0) {
        return {};
    }
    const int width = int(ReadLe(b, 18, 4)), height = int(ReadLe(b, 22, 4));
    const int colours = ReadLe(b, 46, 4) ? int(ReadLe(b, 46, 4)) : 256;
    const qsizetype pixels = ReadLe(b, 10, 4), stride = Stride(width, 8);
    if (width <= 0 || width > 1024 || height <= 0 || height > 1024 || colours > 256 ||
        pixels < kPalette + 4 * colours || pixels + stride * height > b.size()) {
        return {};
    }
    QList<QRgb> palette(colours);
    for (int i = 0; i < colours; ++i) {
        const qsizetype at = kPalette + 4 * i;
        palette[i] = qRgb(std::uint8_t(b[at + 2]), std::uint8_t(b[at + 1]), std::uint8_t(b[at]));
    }
    QImage out(width, height, QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < height; ++y) {
        std::memcpy(out.scanLine(y), b.constData() + pixels + stride * (height - 1 - y),
                    std::size_t(width));
    }
    return out;
}

// Decoded once per digit, on first use, and kept for the run.
const QImage& Shared(std::array<QImage, 10>& cache, QImage (*decode)(int), int digit) {
    static const QImage none;
    if (digit < 0 || digit > 9) {
        return none;
    }
    QImage& slot = cache[std::size_t(digit)];
    if (slot.isNull()) {
        slot = decode(digit).convertToFormat(QImage::Format_RGB32);
    }
    return slot;
}

// Every pixel as a 2x2 block: a palette picture enlarged without blur.
QImage Doubled(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size() * 2, QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y / 2));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            row[x] = in[x / 2];
        }
    }
    return out;
}

} // namespace

QByteArray PortraitFile(int digit) {
    return DigitFile("portrait", digit);
}
QByteArray TileFile(int digit) {
    return DigitFile("tile", digit);
}
QByteArray IconFile() {
    return Embedded(QStringLiteral(":/tessimo/icon/tessimo.ico"));
}
QByteArray FontFile() {
    return Embedded(QStringLiteral(":/tessimo/fonts/TessimoSans.ttf"));
}

QImage Portrait(int digit) {
    return ReadBmp8(PortraitFile(digit));
}
QImage Tile(int digit) {
    return ReadBmp8(TileFile(digit));
}

const QImage& PortraitToDraw(int digit) {
    static std::array<QImage, 10> portraits;
    return Shared(portraits, Portrait, digit);
}
const QImage& TileToDraw(int digit) {
    static std::array<QImage, 10> tiles;
    return Shared(tiles, Tile, digit);
}

QIcon Icon() {
    QIcon icon;
    const std::vector<QImage> pictures = ReadIco(IconFile());
    for (const QImage& picture : pictures) {
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    // A doubled copy of the largest size, so a screen at 2x is given sharp
    // pixels rather than an enlargement smoothed by the toolkit.
    const auto largest =
        std::max_element(pictures.begin(), pictures.end(),
                         [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    if (largest != pictures.end()) {
        icon.addPixmap(QPixmap::fromImage(Doubled(*largest)));
    }
    return icon;
}

} // namespace tessimo::assets
