#include "window/fonts.h"

namespace tessimo {

namespace {
QFont Make(qreal points) {
    QFont font(kFontFamily);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    // Whole-pixel advances, as the legend's spaces are counted in pixels.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
} // namespace

QFont LargeFont() {
    return Make(9.75);
}
QFont SmallFont() {
    return Make(8.25);
}
QFont FontOf(layout::Font kind) {
    return kind == layout::Font::Large ? LargeFont() : SmallFont();
}

} // namespace tessimo
