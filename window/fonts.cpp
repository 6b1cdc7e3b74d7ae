#include "window/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "assets/pictures.h"

namespace tessimo {

namespace {

const QString& ChosenFamily() {
    static const QString family = [] {
        const QString system = QStringLiteral("Liberation Sans");
        // The plain list of families: an alias that fontconfig would put in
        // Liberation's place is not the same font.
        if (QFontDatabase::families().contains(system)) {
            return system;
        }
        const int id = QFontDatabase::addApplicationFontFromData(assets::FontFile());
        const QStringList added = QFontDatabase::applicationFontFamilies(id);
        return added.isEmpty() ? system : added.first();
    }();
    return family;
}

QFont Make(qreal points) {
    QFont font(ChosenFamily());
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
