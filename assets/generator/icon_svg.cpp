/*
 * Records what a QPainter draws as SVG text instead of pixels. Svg runs the caller's drawing on a
 * painter over SvgDevice, whose engine receives the calls: updateState keeps the current pen,
 * brush, transform and clip, and drawPath combines them with a path into one element. Elements
 * collect in `body`, clip paths in `defs`. Once the painter has ended, Svg wraps both into a
 * document.
 */
#include "assets/generator/icon_svg.h"

#include "assets/generator/icon_art.h"

#include <QPaintEngine>
#include <QPainterPath>

#include <cmath>

namespace tessimo::generator {

namespace {

// A number as few characters as three decimals allow: "12", "12.5", "-0.25".
QByteArray Num(qreal value) {
    // Three decimals put a point in the text, so stripping zeros stops there: 10 becomes "10.000",
    // "10." and then "10", not "1".
    QByteArray text = QByteArray::number(std::round(value * 1000) / 1000, 'f', 3);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    if (text.endsWith('.')) {
        text.chop(1);
    }
    // A tiny negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

// Drops the alpha, which drawPath writes as a separate opacity attribute.
QByteArray Colour(const QColor& c) {
    return QByteArray("#") + c.name(QColor::HexRgb).mid(1).toLatin1();
}

// SVG path data; a subpath that ends where it began is closed, as Qt's
// stroker joins it there.
QByteArray PathData(const QPainterPath& path) {
    QByteArray d;
    QPointF start;
    auto point = [&d](const QPointF& p) { d += Num(p.x()) + ' ' + Num(p.y()); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.isEmpty()) {
                d += ' ';
            }
            d += 'M';
            start = e;
            point(e);
        } else if (e.isLineTo()) {
            // Z draws the last line itself, so it replaces the L: the triangle (0,0), (4,0), (4,3)
            // gives "M0 0L4 0L4 3Z". Passing through the start midway does not close.
            const bool closes = QPointF(e) == start &&
                                (i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo());
            d += closes ? QByteArray("Z") : QByteArray("L");
            if (!closes) {
                point(e);
            }
        } else if (e.isCurveTo()) {
            // Qt stores a cubic as three elements, two control points and the end, so the index
            // then skips two.
            d += 'C';
            point(e);
            d += ' ';
            point(path.elementAt(i + 1));
            d += ' ';
            point(path.elementAt(i + 2));
            i += 2;
            const bool closes = QPointF(path.elementAt(i)) == start &&
                                (i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo());
            // Unlike a closing line, the curve still has to be written, so Z is added after it.
            if (closes) {
                d += 'Z';
            }
        }
    }
    return d;
}

QByteArray Join(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::RoundJoin:
        return "round";
    case Qt::BevelJoin:
        return "bevel";
    default:
        return "miter";
    }
}

QByteArray Cap(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::RoundCap:
        return "round";
    case Qt::SquareCap:
        return "square";
    default:
        return "butt";
    }
}

// Writes each path as it is drawn, in the painter's world coordinates,
// with the pen, brush and clip path in force.
class SvgEngine : public QPaintEngine {
  public:
    // Claiming PrimitiveTransform means shapes arrive in local coordinates, and drawPath has to
    // apply the transform itself.
    SvgEngine() : QPaintEngine(PainterPaths | PrimitiveTransform) {}

    QByteArray body, defs;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Takes over the parts flagged dirty; the others keep their last value. The transform has to
    // come before the clip, which is mapped through it.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            pen_ = state.pen();
        }
        if (dirty & DirtyBrush) {
            brush_ = state.brush();
        }
        if (dirty & DirtyTransform) {
            transform_ = state.transform();
        }
        if (dirty & DirtyClipEnabled) {
            clipOn_ = state.isClipEnabled();
        }
        if (dirty & (DirtyClipPath | DirtyClipRegion)) {
            QPainterPath clip;
            if (dirty & DirtyClipPath) {
                // Mapped when it is set, so a later change of transform leaves the clip in place.
                clip = transform_.map(state.clipPath());
            } else {
                clip.addRegion(transform_.map(state.clipRegion()));
            }
            switch (state.clipOperation()) {
            case Qt::NoClip:
                clip_ = QPainterPath();
                clipOn_ = false;
                break;
            case Qt::ReplaceClip:
                clip_ = clip;
                clipOn_ = true;
                break;
            case Qt::IntersectClip:
                // Without a clip in force, intersecting is the same as replacing.
                clip_ = clipOn_ ? clip_.intersected(clip) : clip;
                clipOn_ = true;
                break;
            }
            // The next clipped path then writes a new definition, while elements already written
            // keep referring to the old one.
            clipId_.clear();
        }
    }

    void drawPath(const QPainterPath& path) override {
        // Points are mapped but the pen width is not, so it needs its own factor: scaling by 2
        // both ways has determinant 4 and factor 2. Uneven scaling gets the geometric mean.
        const qreal scale = std::sqrt(std::abs(transform_.determinant()));
        QByteArray element = "<path d=\"" + PathData(transform_.map(path)) + '"';
        if (brush_.style() == Qt::SolidPattern) {
            // SVG fills by the nonzero rule unless told otherwise, so winding paths need no
            // attribute.
            if (path.fillRule() == Qt::OddEvenFill) {
                element += " fill-rule=\"evenodd\"";
            }
            element += " fill=\"" + Colour(brush_.color()) + '"';
            if (brush_.color().alpha() != 255) {
                element += " fill-opacity=\"" + Num(brush_.color().alphaF()) + '"';
            }
        } else {
            element += " fill=\"none\"";
        }
        if (pen_.style() != Qt::NoPen) {
            // A cosmetic pen is one pixel wide whatever the scale: here, one unit.
            const qreal width = pen_.isCosmetic() ? 1.0 : pen_.widthF() * scale;
            element += " stroke=\"" + Colour(pen_.color()) + "\" stroke-width=\"" + Num(width) +
                       "\" stroke-linecap=\"" + Cap(pen_.capStyle()) + "\" stroke-linejoin=\"" +
                       Join(pen_.joinStyle()) + '"';
            if (pen_.joinStyle() == Qt::MiterJoin || pen_.joinStyle() == Qt::SvgMiterJoin) {
                element += " stroke-miterlimit=\"" + Num(pen_.miterLimit()) + '"';
            }
            if (pen_.color().alpha() != 255) {
                element += " stroke-opacity=\"" + Num(pen_.color().alphaF()) + '"';
            }
        }
        if (clipOn_) {
            element += " clip-path=\"url(#" + ClipId() + ")\"";
        }
        body += "  " + element + "/>\n";
    }

    // Turns the points into a path for drawPath. A polyline stays open and unfilled, which is why
    // the brush is set aside for the call; it has to be put back, as updateState takes a brush
    // only when it is flagged as changed.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) {
            path.closeSubpath();
        }
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        if (mode == PolylineMode) {
            const QBrush brush = brush_;
            brush_ = Qt::NoBrush;
            drawPath(path);
            brush_ = brush;
        } else {
            drawPath(path);
        }
    }

    // The base class requires this method; a pixmap leaves a warning and nothing in the SVG.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
        qWarning("the SVG icon takes no pixmaps: it is drawn in paths only");
    }

  private:
    // The id of the clip path in force, written to <defs> on first use.
    QByteArray ClipId() {
        // Paths under the same clip share one definition; the counter is not reset, so ids stay
        // unique within the document.
        if (clipId_.isEmpty()) {
            clipId_ = "clip" + QByteArray::number(clips_++);
            defs += "    <clipPath id=\"" + clipId_ + "\"><path d=\"" + PathData(clip_) +
                    "\"/></clipPath>\n";
        }
        return clipId_;
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    QPainterPath clip_;
    bool clipOn_ = false;
    QByteArray clipId_;
    int clips_ = 0;
};

// A paint device without pixels: it reports a square of `units` at 96 dots per inch and hands the
// painter its engine.
class SvgDevice : public QPaintDevice {
  public:
    explicit SvgDevice(int units) : units_(units) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    SvgEngine& engine() { return engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return units_;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

  private:
    int units_;
    // Mutable because paintEngine() is const yet returns a pointer through which the painter
    // changes the engine.
    mutable SvgEngine engine_;
};

} // namespace

// The device size is rounded up to whole units, but the view box keeps the value: 32.5 gives a
// device of 33 and the box "0 0 32.5 32.5".
QByteArray Svg(qreal units, int size, const std::function<void(QPainter&)>& draw) {
    SvgDevice device(int(std::ceil(units)));
    QPainter painter(&device);
    draw(painter);
    painter.end();
    const SvgEngine& engine = device.engine();
    const QByteArray box = "0 0 " + Num(units) + ' ' + Num(units);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                     QByteArray::number(size) + "\" height=\"" + QByteArray::number(size) +
                     "\" viewBox=\"" + box + "\">\n";
    if (!engine.defs.isEmpty()) {
        svg += "  <defs>\n" + engine.defs + "  </defs>\n";
    }
    return svg + engine.body + "</svg>\n";
}

QByteArray IconSvg() {
    return Svg(32, 128, [](QPainter& p) { DrawIcon(p, false); });
}

} // namespace tessimo::generator
