// A deterministic median-cut palette and nearest-colour mapping onto it.
#pragma once

#include <QImage>
#include <QList>

namespace tessimo::generator {

// A palette of at most `colours` entries for the opaque pixels of `image`
// (pixels with alpha below 128 are ignored).
QList<QRgb> MedianCut(const QImage& image, int colours);

// `image` as Format_Indexed8 on `palette`: each pixel takes the nearest entry
// (squared RGB distance, the lowest index on a tie).
QImage Remap(const QImage& image, const QList<QRgb>& palette);

} // namespace tessimo::generator
