// The maskable icon of the web edition's app manifest, from the window icon's
// picture (the crowned king in his gold-framed blue tile); the other two are
// the window icon as it is (IconRender).
#pragma once

#include <QImage>

namespace tessimo::generator {

// For masks of any shape: the square filled with the tile's blue, the tile
// small enough to stay whole inside the circle of 80 % that every mask keeps.
QImage MaskableWebIcon(int size);

} // namespace tessimo::generator
