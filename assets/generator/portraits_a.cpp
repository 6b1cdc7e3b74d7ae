// Digits 1 to 5: king, pirate, chef, astronaut, wizard.
#include "assets/generator/portrait_kit.h"
#include "assets/generator/portraits.h"

namespace tessimo::generator {

using namespace kit;

// Painted from back to front: clothes, neck and head, then beard and face, and last the crown,
// which hides the top of the head. Another order would bury features under the shapes that follow.
void DrawKing(QPainter& p) {
    const QColor skin(242, 200, 160), beard(125, 72, 34), gold(245, 196, 48);
    Background(p, QColor(46, 78, 168));
    Shoulders(p, QColor(196, 36, 44), 80);
    Neck(p, skin);
    // Ermine collar: white fur with black tails.
    QPainterPath collar;
    collar.moveTo(14, 92);
    // The first curve is the collar's upper edge, the second the lower one back to the start.
    collar.cubicTo(20, 74, 80, 74, 86, 92);
    collar.cubicTo(70, 84, 30, 84, 14, 92);
    Shape(p, collar, QColor(250, 250, 245), 1.0, QColor(150, 150, 150));
    for (QPointF tail : {QPointF(22, 86), QPointF(32, 82), QPointF(68, 82), QPointF(78, 86)}) {
        Oval(p, tail, 1.0, 1.7, QColor(20, 20, 20), 0);
    }
    Head(p, skin);
    // Full beard around the chin, the mouth showing through.
    QPainterPath full;
    // Runs from side to side round the chin at y = 82, then back along the inner edge at 64. The
    // mouth at 65 lies on the beard and has to be painted after it.
    full.moveTo(34, 52);
    full.cubicTo(34, 74, 42, 82, 50, 82);
    full.cubicTo(58, 82, 66, 74, 66, 52);
    full.cubicTo(62, 60, 58, 64, 50, 64);
    full.cubicTo(42, 64, 38, 60, 34, 52);
    Shape(p, full, beard);
    // A mirrored pair: x on the right is 100 minus x on the left, so a change to one side needs
    // the same on the other.
    Shape(p, Poly({{33, 44}, {37, 36}, {39, 52}, {34, 54}}), beard); // sideburns
    Shape(p, Poly({{67, 44}, {63, 36}, {61, 52}, {66, 54}}), beard);
    Eyes(p, QColor(60, 110, 190));
    Brows(p, beard.darker(130), 44, 1.8);
    Nose(p, skin, 56.5, 3.0);
    QPainterPath moustache;
    moustache.moveTo(50, 60);
    moustache.cubicTo(46, 57, 40, 58, 38, 63);
    moustache.cubicTo(42, 61, 46, 62, 50, 62);
    moustache.cubicTo(54, 62, 58, 61, 62, 63);
    moustache.cubicTo(60, 58, 54, 57, 50, 60);
    Smile(p, 65, 8, 1.8, true);
    Shape(p, moustache, beard.darker(115));
    Cheeks(p);
    // Crown: a band and five points, each with a ball, jewels on the band.
    QPainterPath crown;
    crown.moveTo(32, 38);
    crown.lineTo(31, 14);
    crown.lineTo(39, 26);
    crown.lineTo(44, 10);
    crown.lineTo(50, 24);
    crown.lineTo(56, 10);
    crown.lineTo(61, 26);
    crown.lineTo(69, 14);
    crown.lineTo(68, 38);
    // The base bows up to y = 36 in the middle, half way to the control point at 34.
    crown.quadTo(50, 34, 32, 38);
    Shape(p, crown, gold, 1.0, QColor(150, 100, 10));
    // Painted over the crown's foot; the jewels come later still, or the band would cover them.
    Shape(p, Poly({{32, 38}, {32, 31}, {50, 28}, {68, 31}, {68, 38}, {50, 34}}), gold.darker(115),
          1.0, QColor(150, 100, 10));
    // One ball per peak, centred one unit above it: the peak at (44, 10) has its ball at (44, 9).
    for (QPointF tip : {QPointF(31, 13), QPointF(44, 9), QPointF(56, 9), QPointF(69, 13)}) {
        Oval(p, tip, 2.0, 2.0, QColor(255, 240, 200), 0.8);
    }
    Oval(p, {50, 31.5}, 2.6, 2.2, QColor(210, 30, 40), 0.8);
    Oval(p, {40, 33}, 1.8, 1.6, QColor(40, 170, 90), 0.8);
    Oval(p, {60, 33}, 1.8, 1.6, QColor(40, 120, 220), 0.8);
}

void DrawPirate(QPainter& p) {
    const QColor skin(214, 156, 104), black(34, 30, 34);
    Background(p, QColor(36, 156, 150));
    // Striped shirt: red and white bands across the shoulders.
    const QPainterPath body = ShoulderPath(80);
    // The same path fills the shirt, clips the stripes and finally draws the outline.
    Shape(p, body, QColor(245, 240, 230));
    // The save and restore confine the clip to the stripes; left in force, it would cut away the
    // head and hat.
    p.save();
    p.setClipPath(body);
    // Bands start at y = 81, 88 and 95, each 3.5 high, with gaps of the same height between them.
    for (qreal y = 81; y < 100; y += 7) {
        p.fillRect(QRectF(0, y, 100, 3.5), QColor(200, 40, 40));
    }
    p.restore();
    // The stripes have covered the inner half of the outline, so it is drawn again, unfilled.
    Stroke(p, body, QColor(120, 110, 100), 1.0);
    Neck(p, skin);
    Head(p, skin);
    // Stubble on the jaw.
    QPainterPath jaw;
    jaw.moveTo(35, 58);
    jaw.cubicTo(38, 74, 46, 71, 50, 71);
    jaw.cubicTo(54, 71, 62, 74, 65, 58);
    jaw.cubicTo(60, 68, 40, 68, 35, 58);
    // Translucent and without outline, so the skin shows through.
    Shape(p, jaw, QColor(90, 60, 40, 90), 0);
    p.setBrush(Qt::NoBrush); // gold ring
    p.setPen(QPen(QColor(240, 190, 40), 1.0));
    p.drawEllipse(QPointF(66.5, 59.5), 1.8, 1.8);
    // Just the right-hand eye, at 50 + 7 where Eyes would put it; the patch covers the place of
    // the other at 43.
    Eye(p, {57, 50}, QColor(90, 60, 30));
    // The negative tilt drops the inner ends to 44.8 and lifts the outer ones to 43.2, for a stern
    // look.
    Brows(p, black, 44, 1.8, -0.8);
    // Eye patch with its strap across the brow.
    QPainterPath strap;
    strap.moveTo(34, 47);
    strap.lineTo(43, 50);
    strap.lineTo(64, 36);
    Stroke(p, strap, black, 1.2);
    Oval(p, {43, 50.5}, 4.6, 4.0, black, 0.8);
    Nose(p, skin, 56.5, 2.8);
    QPainterPath moustache;
    moustache.moveTo(40, 62);
    moustache.quadTo(50, 56, 60, 62);
    moustache.quadTo(50, 59, 40, 62);
    Smile(p, 63, 12, 2.2, true);
    // Must follow Smile, whose mouth and teeth would otherwise hide it.
    Oval(p, {53, 64.2}, 1.2, 1.0, QColor(240, 200, 60), 0); // gold tooth
    Shape(p, moustache, black);
    // Tricorn hat with gold trim and a small skull.
    QPainterPath hat;
    hat.moveTo(18, 41);
    hat.cubicTo(22, 22, 34, 14, 50, 14);
    hat.cubicTo(66, 14, 78, 22, 82, 41);
    hat.cubicTo(70, 33, 60, 38, 50, 38);
    hat.cubicTo(40, 38, 30, 33, 18, 41);
    Shape(p, hat, black, 1.0, QColor(10, 10, 10));
    QPainterPath trim;
    trim.moveTo(19, 39.5);
    // Follows the brim 1.5 units higher up.
    trim.cubicTo(30, 32, 40, 36.5, 50, 36.5);
    trim.cubicTo(60, 36.5, 70, 32, 81, 39.5);
    Stroke(p, trim, QColor(230, 180, 50), 1.4);
    Oval(p, {50, 25}, 3.6, 3.2, QColor(245, 245, 240), 0.6);
    Oval(p, {48.6, 24.8}, 0.9, 0.9, black, 0);
    Oval(p, {51.4, 24.8}, 0.9, 0.9, black, 0);
    // Poly closes even a path of two points, so the stroke runs out and back on one line.
    Stroke(p, Poly({{45, 29}, {55, 32}}), QColor(245, 245, 240), 1.1);
    Stroke(p, Poly({{55, 29}, {45, 32}}), QColor(245, 245, 240), 1.1);
}

void DrawChef(QPainter& p) {
    const QColor skin(248, 208, 178), white(250, 250, 248);
    Background(p, QColor(204, 62, 56));
    // Double-breasted white jacket with a blue neckerchief.
    Shoulders(p, white, 79);
    for (qreal y : {88.0, 95.0}) {
        Oval(p, {42, y}, 1.4, 1.4, QColor(180, 180, 180), 0.6);
        Oval(p, {58, y}, 1.4, 1.4, QColor(180, 180, 180), 0.6);
    }
    Neck(p, skin);
    Shape(p, Poly({{39, 78}, {61, 78}, {50, 90}}), QColor(40, 110, 210));
    Head(p, skin);
    Eyes(p, QColor(80, 140, 70));
    Brows(p, QColor(50, 35, 25), 44, 1.8);
    Nose(p, skin, 56.5, 3.2);
    Smile(p, 64, 10, 2.4, true);
    // Curled black moustache.
    QPainterPath moustache;
    // The halves mirror each other about x = 50, as 34 and 66 do at the curled tips.
    moustache.moveTo(50, 60);
    moustache.cubicTo(46, 57.5, 40, 58, 38, 61);
    moustache.cubicTo(36, 63, 33, 61, 34, 58.5);
    moustache.cubicTo(36, 63, 44, 63, 50, 61.8);
    moustache.cubicTo(56, 63, 64, 63, 66, 58.5);
    moustache.cubicTo(67, 61, 64, 63, 62, 61);
    moustache.cubicTo(60, 58, 54, 57.5, 50, 60);
    Shape(p, moustache, QColor(40, 28, 24));
    Cheeks(p, QColor(240, 90, 90, 140));
    // Toque: a pleated band and a puffed top.
    QPainterPath puff;
    puff.addEllipse(QPointF(37, 17), 11, 10);
    puff.addEllipse(QPointF(63, 17), 11, 10);
    puff.addEllipse(QPointF(50, 11), 13, 11);
    puff.addRect(QRectF(34, 18, 32, 12));
    puff.setFillRule(Qt::WindingFill); // the union of the overlapping puffs
    // Simplifying drops the edges inside the union; otherwise the outline would cross the hat
    // along the puffs.
    Shape(p, puff.simplified(), white, 1.0, QColor(160, 160, 160));
    // Covers the lower end of the puffs, which reach down to y = 30, and the top of the head at
    // 33.
    Shape(p, Poly({{34, 38}, {34, 26}, {66, 26}, {66, 38}}), white, 1.0, QColor(160, 160, 160));
    for (qreal x : {42.0, 50.0, 58.0}) {
        Stroke(p, Poly({{x, 27.5}, {x, 36.5}}), QColor(200, 200, 200), 0.9);
    }
}

void DrawAstronaut(QPainter& p) {
    const QColor skin(168, 108, 68), suit(236, 238, 242), grey(150, 156, 168);
    p.fillRect(QRectF(0, 0, 100, 100), QColor(14, 20, 52));
    const QPointF stars[] = {{8, 10}, {22, 6}, {90, 14}, {84, 30}, {10, 34}, {93, 48},
                             {6, 60}, {78, 6}, {14, 78}, {88, 70}, {36, 4},  {64, 3}};
    for (QPointF star : stars) {
        Oval(p, star, 0.9, 0.9, QColor(255, 250, 220), 0);
    }
    // White suit, a mission patch, the collar ring the helmet locks onto.
    Shoulders(p, suit, 78);
    Oval(p, {30, 90}, 4.5, 4.5, QColor(40, 90, 200), 0.8);
    Oval(p, {30, 90}, 2.0, 2.0, QColor(230, 60, 50), 0);
    Shape(p, Poly({{64, 87}, {74, 87}, {74, 94}, {64, 94}}), QColor(230, 60, 50));
    // The helmet, reaching down to y = 80, then hides the ring's upper middle.
    Oval(p, {50, 80}, 22, 5, grey);
    // Helmet shell, then the face behind a tinted visor with a highlight.
    Oval(p, {50, 48}, 32, 32, suit, 1.2);
    // Wider than the visor by 2 units on every side, this leaves a golden rim.
    Oval(p, {50, 51}, 23.5, 22, QColor(240, 180, 40), 1.0);
    p.save();
    QPainterPath visor;
    visor.addEllipse(QPointF(50, 51), 21.5, 20);
    // Holds the dark fill, which spans the whole square, and the face inside the visor.
    p.setClipPath(visor);
    p.fillRect(QRectF(0, 0, 100, 100), QColor(30, 50, 90));
    Head(p, skin, false);
    Eyes(p, QColor(70, 40, 20));
    Brows(p, QColor(30, 20, 15), 44, 1.8);
    Nose(p, skin, 56.5, 2.6);
    Smile(p, 62.5, 11, 3.0, true);
    Cheeks(p, QColor(230, 100, 90, 90));
    // Alpha 55 tints the face painted before it; drawn earlier, it would lie behind.
    Shape(p, visor, QColor(150, 200, 255, 55), 0);
    QPainterPath shine;
    shine.moveTo(33, 46);
    shine.quadTo(34, 35, 44, 32);
    Stroke(p, shine, QColor(255, 255, 255, 170), 2.2);
    // The antenna and lamp lie outside the visor, so the clip has to go first.
    p.restore();
    // Headlamp and antenna.
    Stroke(p, Poly({{70, 20}, {76, 8}}), grey, 1.2);
    Oval(p, {76, 8}, 2.0, 2.0, QColor(230, 60, 50), 0.8);
    Oval(p, {50, 22}, 3.0, 2.0, QColor(255, 240, 150), 0.8);
}

void DrawWizard(QPainter& p) {
    const QColor skin(240, 200, 172), beard(244, 244, 246), blue(52, 92, 214), gold(250, 214, 70);
    Background(p, QColor(74, 38, 110));
    Shoulders(p, blue.darker(125), 80);
    Neck(p, skin);
    Head(p, skin);
    // A long white beard reaching past the bottom edge.
    QPainterPath long_;
    long_.moveTo(33, 52);
    long_.cubicTo(30, 72, 36, 90, 50, 102);
    long_.cubicTo(64, 90, 70, 72, 67, 52);
    long_.cubicTo(62, 62, 58, 64, 50, 64);
    long_.cubicTo(42, 64, 38, 62, 33, 52);
    Shape(p, long_, beard, 1.0, QColor(160, 160, 175));
    // The strands fan out: from x = 44 the end moves by -6 * 0.3 to 42.2, from 56 it moves to
    // 57.8, and the middle one ends at 50.
    for (qreal x : {44.0, 50.0, 56.0}) {
        QPainterPath wave;
        wave.moveTo(x, 70);
        wave.quadTo(x - 2, 80, x + (x - 50) * 0.3, 92);
        Stroke(p, wave, QColor(190, 190, 205), 0.8);
    }
    Eyes(p, QColor(70, 120, 200));
    // Bushy white brows and moustache.
    Brows(p, QColor(225, 225, 232), 43.5, 3.0, 1.2);
    Nose(p, skin, 56.5, 3.4);
    Smile(p, 64, 8, 1.6, true);
    QPainterPath moustache;
    moustache.moveTo(50, 60);
    moustache.cubicTo(44, 57, 36, 60, 36, 67);
    moustache.cubicTo(40, 63, 45, 63, 50, 62.5);
    moustache.cubicTo(55, 63, 60, 63, 64, 67);
    moustache.cubicTo(64, 60, 56, 57, 50, 60);
    Shape(p, moustache, beard, 1.0, QColor(160, 160, 175));
    // Pointed hat with a bent tip, a wide brim, moon and stars.
    QPainterPath hat;
    hat.moveTo(30, 36);
    hat.cubicTo(38, 24, 44, 10, 58, 2);
    hat.cubicTo(66, 0, 70, 4, 74, 8);
    hat.cubicTo(66, 6, 62, 10, 62, 16);
    hat.cubicTo(64, 24, 68, 30, 70, 36);
    // Closes the hat with a straight base at y = 36, which the brim painted next covers.
    hat.closeSubpath();
    Shape(p, hat, blue);
    Oval(p, {50, 37}, 27, 5.5, blue.darker(110));
    Shape(p, Poly({{31, 36}, {69, 36}, {68, 32}, {32, 32}}), gold, 0.8);
    QPainterPath moon;
    moon.addEllipse(QPointF(48, 22), 4.0, 4.0);
    QPainterPath bite;
    bite.addEllipse(QPointF(50, 20.5), 3.4, 3.4);
    // Taking the shifted circle out of the first leaves a crescent, thickest at the lower left.
    Shape(p, moon.subtracted(bite), gold, 0);
    for (QPointF s : {QPointF(58, 26), QPointF(41, 30), QPointF(60, 12)}) {
        // Eight corners, with tips 2.2 units out and notches 0.7 out both ways, make a
        // four-pointed star: for (58, 26) the top tip is (58, 23.8) and the next notch (58.7,
        // 25.3).
        Shape(p,
              Poly({{s.x(), s.y() - 2.2},
                    {s.x() + 0.7, s.y() - 0.7},
                    {s.x() + 2.2, s.y()},
                    {s.x() + 0.7, s.y() + 0.7},
                    {s.x(), s.y() + 2.2},
                    {s.x() - 0.7, s.y() + 0.7},
                    {s.x() - 2.2, s.y()},
                    {s.x() - 0.7, s.y() - 0.7}}),
              gold, 0);
    }
}

} // namespace tessimo::generator
