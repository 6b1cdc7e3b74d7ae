/*
 * Paints the reusable parts of a portrait straight onto the caller's painter. Except for the
 * background fill, drawing goes through Shape or Stroke, which set pen and brush and leave them
 * changed, so a caller drawing directly has to set its own. Layering is simply call order: later
 * pieces cover earlier ones.
 */
#include "assets/generator/portrait_kit.h"

#include <QRadialGradient>

namespace tessimo::generator::kit {

QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A width of 0 or less leaves out the outline. Without a valid `outline` the line is the fill,
// darkened by a factor of 1.9.
void Shape(QPainter& p, const QPainterPath& path, QColor fill, qreal width, QColor outline) {
    const QColor line = outline.isValid() ? outline : fill.darker(190);
    p.setBrush(fill);
    p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
    p.drawPath(path);
}

void Oval(QPainter& p, QPointF centre, qreal rx, qreal ry, QColor fill, qreal width) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    Shape(p, path, fill, width);
}

void Stroke(QPainter& p, const QPainterPath& path, QColor colour, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void Background(QPainter& p, QColor colour) {
    // The glow ends 62 units from its centre, short of the corners (about 67 and 74 away), which
    // show the plain colour.
    QRadialGradient glow(QPointF(50, 45), 62);
    glow.setColorAt(0, colour.lighter(135));
    glow.setColorAt(1, colour);
    p.fillRect(QRectF(0, 0, 100, 100), glow);
}

QPainterPath ShoulderPath(qreal top) {
    QPainterPath path;
    // Starts at y = 101, just below the square, so the bottom outline falls outside the picture.
    path.moveTo(2, 101);
    path.cubicTo(4, top + 6, 20, top, 50, top);
    path.cubicTo(80, top, 96, top + 6, 98, 101);
    path.closeSubpath();
    return path;
}

void Shoulders(QPainter& p, QColor cloth, qreal top) {
    Shape(p, ShoulderPath(top), cloth);
}

// Goes before Head, whose chin reaches y = 71 and covers the neck's top at 64.
void Neck(QPainter& p, QColor skin) {
    Shape(p, Poly({{43, 64}, {57, 64}, {58, 82}, {42, 82}}), skin.darker(112));
}

void Head(QPainter& p, QColor skin, bool ears) {
    if (ears) {
        // The ears come first, and the head then hides their inner halves.
        Oval(p, {kHeadX - kHeadRx, kHeadY + 1}, 3.6, 5, skin);
        Oval(p, {kHeadX + kHeadRx, kHeadY + 1}, 3.6, 5, skin);
    }
    Oval(p, {kHeadX, kHeadY}, kHeadRx, kHeadRy, skin);
}

void Eye(QPainter& p, QPointF c, QColor iris) {
    // Painted from the back: white, iris, pupil and, up and to the left, the highlight.
    Oval(p, c, 3.3, 3.8, QColor(255, 255, 255), 0.8);
    Oval(p, c + QPointF(0, 0.5), 2.3, 2.5, iris, 0);
    Oval(p, c + QPointF(0, 0.5), 1.25, 1.35, QColor(20, 15, 15), 0);
    Oval(p, c + QPointF(-0.8, -0.5), 0.7, 0.7, QColor(255, 255, 255), 0);
}

void Eyes(QPainter& p, QColor iris, qreal y, qreal gap) {
    Eye(p, {kHeadX - gap, y}, iris);
    Eye(p, {kHeadX + gap, y}, iris);
}

void Brows(QPainter& p, QColor colour, qreal y, qreal width, qreal tilt) {
    for (int side : {-1, 1}) {
        QPainterPath brow;
        // Runs from the outer to the inner end. A positive tilt lowers the outer end and raises
        // the inner one; a negative tilt gives a frown.
        brow.moveTo(kHeadX + side * (kEyeGap + 3.5), y + tilt);
        brow.quadTo(kHeadX + side * kEyeGap, y - 1.6, kHeadX + side * (kEyeGap - 3.5), y - tilt);
        Stroke(p, brow, colour, width);
    }
}

void Nose(QPainter& p, QColor skin, qreal y, qreal r) {
    Oval(p, {kHeadX, y}, r, r * 0.85, skin.darker(112), 0.7);
    Oval(p, {kHeadX - r * 0.3, y - r * 0.3}, r * 0.3, r * 0.25, skin.lighter(115), 0);
}

void Smile(QPainter& p, qreal y, qreal width, qreal depth, bool open) {
    const qreal l = kHeadX - width / 2, r = kHeadX + width / 2;
    if (open) {
        QPainterPath mouth;
        mouth.moveTo(l, y);
        mouth.quadTo(kHeadX, y + 1.2, r, y);
        mouth.quadTo(kHeadX, y + depth * 2.2, l, y);
        Shape(p, mouth, QColor(120, 25, 35), 0.9, QColor(80, 20, 25));
        QPainterPath teeth;
        teeth.moveTo(l + 1.5, y + 0.4);
        teeth.quadTo(kHeadX, y + 1.6, r - 1.5, y + 0.4);
        teeth.quadTo(kHeadX, y + 2.6, l + 1.5, y + 0.4);
        Shape(p, teeth, QColor(255, 255, 255), 0);
        return;
    }
    QPainterPath mouth;
    mouth.moveTo(l, y);
    // A quadratic curve gets half way to its control point, so twice the depth puts the middle at
    // `depth`: a control point 7 below gives 3.5.
    mouth.quadTo(kHeadX, y + depth * 2, r, y);
    Stroke(p, mouth, QColor(110, 35, 35), 1.3);
}

void Cheeks(QPainter& p, QColor blush, qreal y) {
    Oval(p, {kHeadX - 10.5, y}, 3.2, 2.2, blush, 0);
    Oval(p, {kHeadX + 10.5, y}, 3.2, 2.2, blush, 0);
}

} // namespace tessimo::generator::kit
