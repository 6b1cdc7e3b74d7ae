// The icon as a scalable picture: the same drawing as the bitmap icons,
// recorded as SVG paths instead of pixels, for hicolor/scalable/apps.
#pragma once

#include <QByteArray>
#include <QPainter>

#include <functional>

namespace tessimo::generator {

// An SVG document of what `draw` paints into a square of `units` user units,
// shown at `size` pixels unless scaled. Filled and stroked paths in solid
// colours, optionally clipped: what the generator's drawings use.
QByteArray Svg(qreal units, int size, const std::function<void(QPainter&)>& draw);

// The desktop icon: the icon drawing in its 32-unit square.
QByteArray IconSvg();

} // namespace tessimo::generator
