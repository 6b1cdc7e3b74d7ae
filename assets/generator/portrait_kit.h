// The shared pieces of every portrait, drawn in a 100 x 100 unit square with a
// thin darker outline on each shape, cartoon style: background, shoulders, neck,
// head and the parts of a face. Each portrait adds its own hat, hair and clothes.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

namespace tessimo::generator::kit {

// Where the face sits; portraits move it only a little.
inline constexpr qreal kHeadX = 50, kHeadY = 52, kHeadRx = 16, kHeadRy = 19;
inline constexpr qreal kEyeY = 50, kEyeGap = 7;

QPainterPath Poly(std::initializer_list<QPointF> points);
// Fills a shape and draws its outline in a darker shade (or `outline` if valid).
void Shape(QPainter& p, const QPainterPath& path, QColor fill, qreal width = 1.0,
           QColor outline = QColor());
void Oval(QPainter& p, QPointF centre, qreal rx, qreal ry, QColor fill, qreal width = 1.0);
// A line in the given colour, round ends.
void Stroke(QPainter& p, const QPainterPath& path, QColor colour, qreal width);

// The colour filling the square, lighter behind the head.
void Background(QPainter& p, QColor colour);
// Chest and shoulders from the bottom edge up to y = top.
QPainterPath ShoulderPath(qreal top = 80);
void Shoulders(QPainter& p, QColor cloth, qreal top = 80);
void Neck(QPainter& p, QColor skin);
void Head(QPainter& p, QColor skin, bool ears = true);

// The face: eyes with iris and highlight, brows, nose, mouth, cheeks.
void Eyes(QPainter& p, QColor iris, qreal y = kEyeY, qreal gap = kEyeGap);
void Eye(QPainter& p, QPointF centre, QColor iris);
void Brows(QPainter& p, QColor colour, qreal y = kEyeY - 6, qreal width = 1.6, qreal tilt = 0);
void Nose(QPainter& p, QColor skin, qreal y = 56.5, qreal r = 2.6);
// A smile `width` wide whose middle lies `depth` below the corners; open shows teeth.
void Smile(QPainter& p, qreal y = 62, qreal width = 11, qreal depth = 3.5, bool open = false);
void Cheeks(QPainter& p, QColor blush = QColor(240, 110, 110, 110), qreal y = 58.5);

} // namespace tessimo::generator::kit
