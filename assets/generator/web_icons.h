// The icons of the web edition's app manifest, from the window icon's
// picture: the crowned king in his gold-framed blue tile.
#pragma once

#include <QImage>

namespace tessimo::generator {

// The icon as it is, `size` pixels square, with clear corners.
QImage WebIcon(int size);
// For masks of any shape: the square filled with the tile's blue, the tile
// small enough to stay whole inside the circle of 80 % that every mask keeps.
QImage MaskableWebIcon(int size);

} // namespace tessimo::generator
