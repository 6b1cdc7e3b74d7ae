/*
 * Enlarges an image by repeating its pixels, and extends an icon with the result.
 */
#include "window/hidpi.h"

#include <QPixmap>
#include <algorithm>

namespace tessimo {

QImage Doubled(const QImage& picture) {
    // ARGB32 makes each pixel one QRgb, so scan lines can be indexed directly.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size() * 2, QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y / 2));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Output columns 0 and 1 read source column 0, columns 2 and 3 read column 1.
            row[x] = in[x / 2];
        }
    }
    return out;
}

QIcon WithDoubledLargest(const QIcon& icon) {
    const QList<QSize> sizes = icon.availableSizes();
    // Without sizes, max_element would return end(), which must not be dereferenced.
    if (sizes.isEmpty()) {
        return icon;
    }
    const QSize largest = *std::max_element(sizes.begin(), sizes.end(),
                                            [](QSize a, QSize b) { return a.width() < b.width(); });
    QIcon out = icon;
    out.addPixmap(QPixmap::fromImage(Doubled(icon.pixmap(largest, 1.0).toImage())));
    return out;
}

} // namespace tessimo
