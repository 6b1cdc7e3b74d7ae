// Digits 6 to 9 and 0: clown, knight, scientist, cowboy, queen.
#include "assets/generator/portrait_kit.h"
#include "assets/generator/portraits.h"

#include <QLinearGradient>

#include <array>

namespace tessimo::generator {

using namespace kit;

// Painted back to front: each later shape covers what lies under it, so the calls can't be
// reordered freely. The ruff goes over the shoulders, the tufts go in before the head so that it
// hides their inner parts, and the nose and hat come last.
void DrawClown(QPainter& p) {
    const QColor face(252, 252, 250), hair(246, 104, 40);
    Background(p, QColor(246, 214, 70));
    Shoulders(p, QColor(60, 170, 80), 81);
    // Ruff: overlapping frills in turn red, white and blue.
    const QColor frills[] = {QColor(226, 44, 54), QColor(255, 255, 255), QColor(46, 104, 226),
                             QColor(255, 255, 255)};
    for (int i = 0; i < 9; ++i) {
        // The centres run from x 18 to 82 along a parabola that peaks in the middle: i = 0 and i =
        // 8 give y 84, i = 4 gives 84 - 8 = 76. With a step of 8 and a radius of 7, neighbours
        // overlap. Four colours over nine frills put red at both ends and in the centre.
        const QPointF c(18 + i * 8, 84 - 8 * (1 - ((i - 4) * (i - 4)) / 16.0));
        Oval(p, c, 7, 6.5, frills[i % 4], 1.0);
    }
    // Orange tufts either side of a bald top.
    for (QPointF c : {QPointF(31, 42), QPointF(27, 52), QPointF(31, 61), QPointF(69, 42),
                      QPointF(73, 52), QPointF(69, 61)}) {
        Oval(p, c, 7.5, 6.5, hair);
    }
    Head(p, face, false);
    // Painted eyes, red nose, wide red grin.
    for (int side : {-1, 1}) {
        // Mirrors one diamond about the head's centre line. It has to come before Eyes, which
        // paints over its middle.
        const qreal x = kHeadX + side * kEyeGap;
        Shape(p, Poly({{x, 42}, {x + 2.5, 50}, {x, 58}, {x - 2.5, 50}}), QColor(80, 130, 230), 0);
    }
    Eyes(p, QColor(40, 90, 200));
    Brows(p, QColor(30, 30, 30), 43, 1.4, 1.0);
    QPainterPath grin;
    grin.moveTo(37, 59);
    // Both curves share the corners at y 59. At the centre the lower one reaches (2 * 59 + 6 * 74)
    // / 8 = 70.25 and the upper one 62, which leaves a crescent.
    grin.cubicTo(42, 74, 58, 74, 63, 59);
    grin.cubicTo(56, 63, 44, 63, 37, 59);
    Shape(p, grin, QColor(220, 30, 40));
    QPainterPath lips;
    lips.moveTo(40, 61.5);
    // The same construction, set inside the grin: about 63.4 to 67.9 at the centre, so a red rim
    // stays visible above and below the dark mouth.
    lips.cubicTo(45, 70, 55, 70, 60, 61.5);
    lips.cubicTo(55, 64, 45, 64, 40, 61.5);
    Shape(p, lips, QColor(120, 20, 30), 0);
    Oval(p, {50, 56}, 5.2, 5.0, QColor(232, 30, 40));
    Oval(p, {48.3, 54.3}, 1.5, 1.2, QColor(255, 170, 170), 0);
    // A tiny blue party hat with a pompom.
    Shape(p, Poly({{42, 35}, {58, 35}, {52, 14}}), QColor(50, 110, 230));
    // The ends lie on the hat's sloping sides: at y 28, a third of the way up, the sides are at
    // about x 45.3 and 56. Move them along with the triangle.
    Stroke(p, Poly({{45, 28}, {56, 28}}), QColor(255, 230, 80), 1.4);
    Oval(p, {52, 13}, 3.2, 3.2, QColor(230, 40, 50));
}

// The armour and plume come first, then the face, clipped to the helmet's opening, and last the
// helmet with that opening cut out. The metal therefore frames the face and covers its clipped
// edge.
void DrawKnight(QPainter& p) {
    const QColor skin(234, 186, 150), steel(186, 194, 204), plume(214, 36, 48);
    Background(p, QColor(60, 128, 58));
    // Breastplate and two round pauldrons.
    QLinearGradient metal(0, 70, 0, 100);
    metal.setColorAt(0, steel.lighter(120));
    metal.setColorAt(1, steel.darker(115));
    // Brush and pen are set on the painter directly, because the fill is a gradient. It runs in
    // drawing coordinates from y 70 to 100, and beyond those ends the end colours simply continue.
    p.setBrush(metal);
    p.setPen(QPen(steel.darker(190), 1.0));
    p.drawPath(ShoulderPath(79));
    Oval(p, {20, 90}, 14, 10, steel);
    Oval(p, {80, 90}, 14, 10, steel);
    Stroke(p, Poly({{50, 84}, {50, 100}}), steel.darker(140), 1.0);
    // Plume sweeping back from the crest.
    QPainterPath feather;
    feather.moveTo(50, 24);
    feather.cubicTo(44, 8, 30, 2, 18, 6);
    feather.cubicTo(28, 10, 30, 14, 26, 20);
    feather.cubicTo(34, 16, 42, 20, 46, 30);
    feather.closeSubpath();
    Shape(p, feather, plume);
    // Open-faced helmet: a dome with cheek guards, the face in its window.
    QPainterPath helmet;
    helmet.addEllipse(QPointF(50, 48), 23, 25);
    helmet.addRect(QRectF(27, 48, 46, 26));
    // Under the default odd-even rule, the area where the ellipse and the rectangle overlap would
    // count as a hole.
    helmet.setFillRule(Qt::WindingFill); // dome and cheek guards as one piece
    QPainterPath window;
    window.moveTo(37, 72);
    window.lineTo(37, 46);
    window.quadTo(50, 38, 63, 46);
    window.lineTo(63, 72);
    window.closeSubpath();
    // The clip must be undone before the metal is drawn; otherwise the helmet, nose guard and
    // rivets would show up only inside the window.
    p.save();
    p.setClipPath(window);
    // Fills the whole square, but the clip keeps it to the window. It serves as shadow wherever
    // the head oval drawn next does not reach.
    p.fillRect(QRectF(0, 0, 100, 100), skin.darker(115));
    Oval(p, {kHeadX, kHeadY + 1}, kHeadRx, kHeadRy, skin, 0);
    Eyes(p, QColor(60, 90, 150), 51, 7);
    Brows(p, QColor(90, 60, 30), 45.5, 1.6);
    Smile(p, 64, 9, 2.6, false);
    Cheeks(p);
    p.restore();
    QLinearGradient shine(27, 0, 73, 0);
    shine.setColorAt(0, steel.darker(120));
    // The brightest point lies at 27 + 0.35 * 46, about x 43, so the light seems to come from the
    // left.
    shine.setColorAt(0.35, steel.lighter(125));
    shine.setColorAt(1, steel.darker(125));
    p.setBrush(shine);
    p.setPen(QPen(steel.darker(200), 1.0));
    // simplified() merges dome and guards into one outline, so the pen draws no seams between
    // them; subtracting the window leaves the face already painted there visible.
    p.drawPath(helmet.simplified().subtracted(window));
    // Nose guard and rivets.
    Shape(p, Poly({{48.3, 38}, {51.7, 38}, {51.4, 60}, {50, 62}, {48.6, 60}}), steel.lighter(110),
          0.9, steel.darker(200));
    // The rivets sit in the strips between the helmet's edges (x 27 and 73) and the window's edges
    // (x 37 and 63).
    for (QPointF r : {QPointF(31, 50), QPointF(31, 62), QPointF(69, 50), QPointF(69, 62)}) {
        Oval(p, r, 1.1, 1.1, steel.darker(150), 0);
    }
}

void DrawScientist(QPainter& p) {
    const QColor skin(128, 80, 48), hair(36, 26, 22), coat(250, 250, 250);
    Background(p, QColor(176, 226, 206));
    // Big curly hair behind the head.
    for (int i = 0; i < 11; ++i) {
        // The first nine puffs form an arch from one side of the head to the other, and the last
        // two fill in below its top. The loop's bound must match the array's length.
        static constexpr std::array<QPointF, 11> puffs{{{30, 56},
                                                        {27, 45},
                                                        {31, 34},
                                                        {39, 26},
                                                        {50, 23},
                                                        {61, 26},
                                                        {69, 34},
                                                        {73, 45},
                                                        {70, 56},
                                                        {44, 30},
                                                        {56, 30}}};
        Oval(p, puffs[std::size_t(i)], 9, 9, hair, 0.8);
    }
    // Lab coat with lapels, blue shirt, bow tie, a test tube in the pocket.
    Shoulders(p, coat, 79);
    Shape(p, Poly({{41, 80}, {59, 80}, {50, 100}}), QColor(90, 140, 210), 0.8);
    Stroke(p, Poly({{41, 80}, {50, 100}, {59, 80}}), QColor(170, 170, 170), 1.0);
    Shape(p, Poly({{66, 90}, {78, 90}, {78, 101}, {66, 101}}), coat, 0.8, QColor(170, 170, 170));
    Shape(p, Poly({{70, 84}, {72.5, 84}, {72.5, 93}, {70, 93}}), QColor(80, 210, 90), 0.6);
    // Neck, bow tie and head follow the clothes in this order: the tie has to lie over the neck,
    // and the head over both.
    Neck(p, skin);
    Shape(p, Poly({{43, 79}, {50, 82}, {57, 79}, {57, 86}, {50, 83}, {43, 86}}),
          QColor(200, 40, 130), 0.8);
    Head(p, skin);
    // A fringe of curls on the forehead.
    for (QPointF c :
         {QPointF(38, 36), QPointF(45, 33), QPointF(52, 33), QPointF(59, 35), QPointF(64, 39)}) {
        Oval(p, c, 5.2, 4.6, hair, 0.8);
    }
    Eyes(p, QColor(70, 45, 25));
    // Round glasses.
    p.setBrush(QColor(200, 235, 255, 80));
    p.setPen(QPen(QColor(20, 20, 25), 1.6));
    p.drawEllipse(QPointF(kHeadX - kEyeGap, kEyeY), 6, 6);
    p.drawEllipse(QPointF(kHeadX + kEyeGap, kEyeY), 6, 6);
    // The lenses follow kEyeGap and kEyeY, but the bridge has fixed coordinates and needs
    // adjusting by hand if those constants change.
    Stroke(p, Poly({{49, 48.5}, {51, 48.5}}), QColor(20, 20, 25), 1.6);
    Brows(p, hair, 42.5, 1.8, 0.6);
    Nose(p, skin, 57.5, 2.8);
    Smile(p, 63, 11, 3.0, true);
}

void DrawCowboy(QPainter& p) {
    const QColor skin(226, 166, 118), hat(130, 82, 40), vest(96, 60, 32);
    Background(p, QColor(232, 132, 52));
    // Denim shirt, leather vest, red bandana.
    Shoulders(p, QColor(70, 120, 190), 80);
    // The two vest halves mirror each other about x 50 (6 and 94, 12 and 88, 38 and 62, 42 and
    // 58), so change them as a pair. Their lower edge at y 101 lies just outside the 100-unit
    // square.
    Shape(p, Poly({{6, 101}, {12, 84}, {38, 80}, {42, 101}}), vest);
    Shape(p, Poly({{94, 101}, {88, 84}, {62, 80}, {58, 101}}), vest);
    Neck(p, skin);
    Shape(p, Poly({{38, 76}, {62, 76}, {50, 92}}), QColor(206, 36, 40));
    Oval(p, {45, 81}, 1.0, 1.0, QColor(255, 255, 255), 0);
    Oval(p, {55, 81}, 1.0, 1.0, QColor(255, 255, 255), 0);
    Head(p, skin);
    QPainterPath jaw; // stubble
    jaw.moveTo(35, 58);
    jaw.cubicTo(38, 74, 46, 71, 50, 71);
    jaw.cubicTo(54, 71, 62, 74, 65, 58);
    jaw.cubicTo(60, 67, 40, 67, 35, 58);
    // The low alpha lets the skin show through as a shadow. Painted before the mouth and nose, it
    // does not dull them.
    Shape(p, jaw, QColor(100, 60, 40, 70), 0);
    Shape(p, Poly({{33, 38}, {38, 36}, {37, 50}, {34, 50}}), QColor(110, 70, 30), 0.8); // sideburns
    Shape(p, Poly({{67, 38}, {62, 36}, {63, 50}, {66, 50}}), QColor(110, 70, 30), 0.8);
    Eyes(p, QColor(60, 120, 80));
    Brows(p, QColor(110, 70, 30), 44, 2.0, -0.5);
    Nose(p, skin, 56.5, 2.8);
    Smile(p, 62.5, 12, 3.2, false);
    Stroke(p, Poly({{61, 63}, {68, 66}}), QColor(230, 210, 120), 1.2); // piece of straw
    Cheeks(p, QColor(230, 90, 70, 90));
    // Wide-brimmed hat with a dented crown and a band.
    QPainterPath crown;
    crown.moveTo(33, 36);
    crown.cubicTo(32, 24, 34, 14, 42, 13);
    crown.quadTo(50, 18, 58, 13);
    crown.cubicTo(66, 14, 68, 24, 67, 36);
    crown.closeSubpath();
    Shape(p, crown, hat);
    Shape(p, Poly({{33, 35}, {67, 35}, {67.5, 30}, {32.5, 30}}), hat.darker(160), 0.8);
    QPainterPath brim;
    brim.moveTo(10, 30);
    brim.cubicTo(16, 40, 30, 42, 50, 40);
    brim.cubicTo(70, 42, 84, 40, 90, 30);
    brim.cubicTo(86, 38, 70, 34, 50, 34);
    brim.cubicTo(30, 34, 14, 38, 10, 30);
    // The brim goes last to hide the joins: at the centre it covers y 34 to 40, and with that the
    // crown's base at 36 and the band's lower edge at 35.
    Shape(p, brim, hat.lighter(110));
}

// The long hair is painted after the gown, so that it falls over the shoulders, but before neck
// and head, which cover its middle. Fringe and tiara follow on top of the head.
void DrawQueen(QPainter& p) {
    const QColor skin(248, 214, 194), hair(246, 198, 82), gown(110, 44, 150), gold(248, 204, 60);
    Background(p, QColor(232, 136, 184));
    Shoulders(p, gown, 81);
    // Long golden hair falling over the shoulders.
    QPainterPath back;
    back.moveTo(50, 28);
    back.cubicTo(24, 28, 26, 52, 26, 70);
    back.cubicTo(26, 82, 22, 90, 28, 96);
    back.cubicTo(34, 92, 38, 86, 40, 78);
    // This straight edge at y 78 ends the hair between the two locks, leaving the gown's front
    // free for the trim and necklace.
    back.lineTo(60, 78);
    back.cubicTo(62, 86, 66, 92, 72, 96);
    back.cubicTo(78, 90, 74, 82, 74, 70);
    back.cubicTo(74, 52, 76, 28, 50, 28);
    Shape(p, back, hair);
    Neck(p, skin);
    // Gown neckline with gold trim and a pearl necklace.
    QPainterPath trim;
    trim.moveTo(34, 86);
    trim.quadTo(50, 96, 66, 86);
    Stroke(p, trim, gold, 1.6);
    for (int i = 0; i < 7; ++i) {
        // The ruff's parabola turned upside down, so the string hangs: the end pearls are at y 79,
        // the middle one (i = 3) at 81.5.
        Oval(p, {41 + i * 3.0, 79 + 2.5 * (1 - ((i - 3) * (i - 3)) / 9.0)}, 1.3, 1.3,
             QColor(252, 250, 240), 0.4);
    }
    Head(p, skin, false);
    // Fringe swept to the side.
    QPainterPath fringe;
    fringe.moveTo(33, 50);
    fringe.cubicTo(30, 34, 42, 30, 52, 32);
    fringe.cubicTo(62, 32, 70, 38, 67, 50);
    fringe.cubicTo(62, 40, 54, 38, 44, 42);
    fringe.cubicTo(38, 44, 35, 48, 33, 50);
    Shape(p, fringe, hair);
    Eyes(p, QColor(40, 120, 110));
    for (int side : {-1, 1}) { // lashes
        const qreal x = kHeadX + side * (kEyeGap + 3.0);
        // Multiplying by side makes both lashes rise outwards, away from the nose.
        Stroke(p, Poly({{x, 48}, {x + side * 1.6, 46.4}}), QColor(40, 30, 30), 0.9);
    }
    Brows(p, hair.darker(150), 44, 1.2);
    Nose(p, skin, 56.5, 2.2);
    QPainterPath lips;
    lips.moveTo(45, 62.5);
    lips.quadTo(50, 60.5, 55, 62.5);
    lips.quadTo(50, 66.5, 45, 62.5);
    Shape(p, lips, QColor(210, 40, 70));
    Cheeks(p, QColor(240, 100, 130, 120));
    // A small tiara with three points and a blue jewel.
    Shape(p, Poly({{37, 33}, {40, 24}, {44, 29}, {50, 18}, {56, 29}, {60, 24}, {63, 33}, {50, 30}}),
          gold, 0.9, QColor(160, 110, 10));
    Oval(p, {50, 26.5}, 2.2, 2.2, QColor(40, 110, 230), 0.7);
}

void DrawPortrait(QPainter& p, int digit) {
    // The digit itself is the index, so the order matters: 0 is the queen, 1 the king, 6 the
    // clown. The caller must pass 0 to 9. A new digit needs both a larger array size and its own
    // entry.
    static constexpr std::array<void (*)(QPainter&), 10> kByDigit{
        DrawQueen,  DrawKing,  DrawPirate, DrawChef,      DrawAstronaut,
        DrawWizard, DrawClown, DrawKnight, DrawScientist, DrawCowboy};
    kByDigit[std::size_t(digit)](p);
}

} // namespace tessimo::generator
