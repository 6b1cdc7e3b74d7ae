// The hand-written figures of literal_form.h as Qt's rectangles and lines, in
// client-area pixels, for the window's tests.
#pragma once

#include <QLine>
#include <QRect>
#include <QString>

#include "literal_form.h"

namespace tessimo::literal {

inline QRect QPixels(Rect twips) {
    const Rect p = Pixels(twips);
    return {p.left, p.top, p.width, p.height};
}
inline QLine QPixels(Line twips) {
    const Line p = Pixels(twips);
    return {p.x1, p.y1, p.x2, p.y2};
}
// A text as Qt holds it.
inline QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tessimo::literal
