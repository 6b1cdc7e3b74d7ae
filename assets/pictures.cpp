// The pictures come from Qt resources compiled into the program (see
// CMakeLists.txt); they are stored uncompressed, as the generator wrote them.
#include "assets/pictures.h"

#include "assets/ico_reader.h"

#include <QPixmap>
#include <QResource>
#include <algorithm>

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

// Qt's BMP reader keeps an 8-bit file as Format_Indexed8 with the file's palette.
QImage Portrait(int digit) {
    return QImage::fromData(PortraitFile(digit), "BMP");
}
QImage Tile(int digit) {
    return QImage::fromData(TileFile(digit), "BMP");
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
