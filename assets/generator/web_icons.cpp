#include "assets/generator/web_icons.h"

#include "assets/generator/icon_art.h"

#include <QPainter>

namespace tessimo::generator {

QImage MaskableWebIcon(int size) {
    // The tile spans 30 of the icon's 32 units with corners of radius 6: its
    // farthest point lies 0.585 of the icon's size from the middle, which
    // must stay within 0.4 of the whole.
    const int tile = size * 21 / 32;
    const QImage icon = IconRender(tile);
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(icon.pixel(tile * 4 / 32, tile / 2)); // the tile's blue, left of the face
    QPainter p(&out);
    const int at = (size - tile) / 2;
    p.drawImage(at, at, icon);
    p.end();
    return out;
}

} // namespace tessimo::generator
