/*
 * Lays the ten characters out as columns of one wide sheet, painting downwards within a column
 * from portrait to digit.
 */
#include "assets/generator/contact_sheet.h"

#include <QFont>
#include <QPainter>

namespace tessimo::generator {

QImage ContactSheet(const std::array<QImage, 10>& portraits, const std::array<QImage, 10>& tiles) {
    constexpr int kColumn = 112, kMargin = 8;
    QImage sheet(kMargin * 2 + kColumn * 10, 290, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 230));
    QPainter p(&sheet);
    QFont font("Liberation Sans");
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    for (int k = 1; k <= 10; ++k) {
        // The tenth column wraps to digit 0.
        const int digit = k % 10;
        // Centres the 100-pixel portrait in its 112-pixel column: the first starts at 8 + 0 + 6 =
        // 14.
        const int x = kMargin + (k - 1) * kColumn + (kColumn - 100) / 2;
        p.drawImage(x, 10, portraits[std::size_t(digit)]);
        p.drawImage(x + 35, 118, tiles[std::size_t(digit)]);
        p.drawImage(QRect(x + 5, 156, 90, 90), tiles[std::size_t(digit)]); // unsmoothed, 3x
        p.setPen(QColor(30, 30, 30));
        p.drawText(QRect(x, 252, 100, 30), Qt::AlignCenter, QString::number(digit));
    }
    return sheet;
}

} // namespace tessimo::generator
