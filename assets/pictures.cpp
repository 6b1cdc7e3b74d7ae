// Placeholder pictures until the portraits are drawn: one colour per digit.
#include "assets/pictures.h"

#include <QColor>

namespace tessimo::assets {

namespace {
QImage Plain(int digit, int size) {
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable({QColor::fromHsv(digit * 36, 160, 220).rgb()});
    image.fill(0);
    return image;
}
} // namespace

QImage Portrait(int digit) { return Plain(digit, 100); }
QImage Tile(int digit) { return Plain(digit, 30); }
QIcon Icon() { return QIcon(QPixmap::fromImage(Plain(1, 32))); }

} // namespace tessimo::assets
