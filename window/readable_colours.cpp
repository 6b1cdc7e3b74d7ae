#include "window/readable_colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QColor>
#include <QPalette>

namespace tessimo {

namespace {

constexpr double kLeast = 4.5; // WCAG 2.1 AA, for text of ordinary size

// Each text role and the background it is drawn on.
constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 5> kPairs{{
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
    {QPalette::HighlightedText, QPalette::Highlight}, // a chosen menu entry
    {QPalette::ToolTipText, QPalette::ToolTipBase},
}};

double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b) {
    const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)}); // values, not references
    return (light + 0.05) / (dark + 0.05);
}

// The background in the same hue, one lightness step after another away from
// the text, until the text reads on it (at black or white at the latest).
QColor ReadableBehind(const QColor& text, QColor background) {
    const bool darker = Luminance(text) > Luminance(background);
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    background.getHslF(&hue, &saturation, &lightness, &alpha);
    while (ContrastRatio(text, background) < kLeast && lightness > 0.0f && lightness < 1.0f) {
        lightness = std::clamp(lightness + (darker ? -0.01f : 0.01f), 0.0f, 1.0f);
        background = QColor::fromHslF(hue, saturation, lightness, alpha);
    }
    return background;
}

} // namespace

QPalette ReadablePalette(const QPalette& theme) {
    QPalette readable = theme;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (auto [text, background] : kPairs) {
            const QColor behind = theme.color(group, background);
            const QColor fixed = ReadableBehind(theme.color(group, text), behind);
            if (fixed != behind) {
                readable.setColor(group, background, fixed);
            }
        }
    }
    return readable;
}

void KeepTextsReadable(QWidget& window) {
    const QPalette theme = window.palette();
    const QPalette readable = ReadablePalette(theme);
    if (readable != theme) {
        window.setPalette(readable);
    }
}

} // namespace tessimo
