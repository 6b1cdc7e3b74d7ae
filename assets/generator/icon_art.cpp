/*
 * Draws the icon with painter paths and turns it into pixels. Render paints it several times too
 * large on a transparent image and shrinks that, which smooths the edges. The pictures for the
 * .ico then lose colours and get a hard one-bit mask, while IconRender keeps full colour and soft
 * alpha.
 */
#include "assets/generator/icon_art.h"

#include "assets/generator/portrait_kit.h"
#include "assets/generator/quantise.h"
#include "assets/generator/resample.h"

namespace tessimo::generator {

void DrawIcon(QPainter& p, bool bold) {
    using namespace kit;
    const QColor skin(242, 200, 160), gold(245, 196, 48), beard(125, 72, 34);
    const qreal line = bold ? 1.6 : 1.0;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    Shape(p, tile, QColor(46, 78, 168), bold ? 2.0 : 1.6, QColor(200, 150, 30));
    p.save();
    // Keeps the red shape, which runs past the tile to y = 33, inside the rounded frame; the
    // restore frees the head from this clip.
    p.setClipPath(tile);
    Shape(p, Poly({{4, 33}, {7, 27}, {16, 25}, {25, 27}, {28, 33}}), QColor(196, 36, 44), line);
    p.restore();
    Oval(p, {16, 19}, 8.5, 8.5, skin, line);
    QPainterPath chin;
    chin.moveTo(8.5, 19);
    chin.cubicTo(9, 27, 13, 28, 16, 28);
    chin.cubicTo(19, 28, 23, 27, 23.5, 19);
    chin.cubicTo(21, 24, 11, 24, 8.5, 19);
    // Width 0 leaves the outline off in the bold drawing.
    Shape(p, chin, beard, bold ? 0 : 0.8);
    const qreal eye = bold ? 1.7 : 1.4;
    Oval(p, {12.8, 18}, eye, eye, QColor(20, 20, 30), 0);
    Oval(p, {19.2, 18}, eye, eye, QColor(20, 20, 30), 0);
    QPainterPath smile;
    smile.moveTo(13, 22.3);
    smile.quadTo(16, 24.5, 19, 22.3);
    Stroke(p, smile, QColor(140, 30, 30), bold ? 1.6 : 1.1);
    // Comes after the head so that the crown covers its top.
    Shape(p, Poly({{8, 12.5}, {7.5, 4}, {11.5, 8}, {16, 2.5}, {20.5, 8}, {24.5, 4}, {24, 12.5}}),
          gold, line, QColor(150, 100, 10));
    Oval(p, {16, 10}, bold ? 1.8 : 1.4, bold ? 1.8 : 1.4, QColor(210, 30, 40), 0);
}

namespace {

QImage Render(int size, bool bold, int supersample) {
    QImage big(size * supersample, size * supersample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is 32 units wide: size 16 at supersample 8 gives 128 pixels and a scale of 4.
    p.scale(size * supersample / 32.0, size * supersample / 32.0);
    DrawIcon(p, bold);
    // Painting has to end before the image is read.
    p.end();
    return Reduce(big, size);
}

} // namespace

QImage IconRender(int size) {
    return Render(size, false, 4).convertToFormat(QImage::Format_ARGB32);
}

IconPicture IconPictureOf(int size) {
    const QImage image = Render(size, size < 32, 8).convertToFormat(QImage::Format_ARGB32);
    // Black first: a masked pixel's colour bits are 0, and 0 must add nothing.
    QList<QRgb> palette{qRgb(0, 0, 0)};
    // Asks for 15 more, so that with black the palette fits the icon's 16 slots.
    palette.append(MedianCut(image, 15));
    IconPicture picture{Remap(image, palette), {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The mask has no in-between, so less than half opaque counts as clear: alpha 127
            // hides the pixel, 128 shows it.
            picture.transparent.push_back(qAlpha(image.pixel(x, y)) < 128);
        }
    }
    return picture;
}

QImage IconPictureImage(const IconPicture& picture) {
    const int w = picture.indexed.width();
    QImage out(picture.indexed.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < w; ++x) {
            const bool clear = picture.transparent[std::size_t(y * w + x)];
            out.setPixel(x, y, clear ? 0u : picture.indexed.pixel(x, y));
        }
    }
    return out;
}

} // namespace tessimo::generator
