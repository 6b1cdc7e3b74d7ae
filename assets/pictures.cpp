// The pictures come from Qt resources compiled into the program (see
// CMakeLists.txt); they are stored uncompressed, as the generator wrote them.
#include "assets/pictures.h"

#include "assets/ico_reader.h"

#include <QPixmap>
#include <QResource>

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
    for (const QImage& picture : ReadIco(IconFile())) {
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace tessimo::assets
