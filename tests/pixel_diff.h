// Comparing two pictures pixel by pixel, for the rendering tests.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace tessimo::testing {

// Empty when every pixel is the same; else how many differ and the first of them.
// Only the colour counts: a screenshot also carries its file's colour space and alpha.
inline std::string PixelMismatch(const QImage& seen, const QImage& expected) {
    if (seen.size() != expected.size()) {
        return "sizes differ";
    }
    int n = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = seen.pixel(x, y) & 0xFFFFFF, b = expected.pixel(x, y) & 0xFFFFFF;
            if (a != b && n++ == 0) {
                first = QString("first at %1,%2: %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(a, 6, 16, QChar('0'))
                            .arg(b, 6, 16, QChar('0'));
            }
        }
    }
    return n == 0 ? "" : QString("%1 pixels differ, %2").arg(n).arg(first).toStdString();
}

} // namespace tessimo::testing
