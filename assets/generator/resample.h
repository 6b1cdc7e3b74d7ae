// Reducing a square picture to a smaller square by exact area averaging, in
// integers, so the result is the same on every machine.
#pragma once

#include <QImage>

namespace tessimo::generator {

// Each target pixel is the area-weighted mean of the source pixels it covers.
// Works on premultiplied ARGB, so transparent edges average correctly.
QImage Reduce(const QImage& source, int size);

} // namespace tessimo::generator
