// The readable palette on themes of literal colours: each pair's WCAG 2.1
// contrast ratio written out (from the formula of WCAG's relative luminance),
// grey, blue, green and yellow selections among them, set in the active
// group, the inactive one (a window without the focus, its open menu) or
// both. A pair under 4.5:1 gets a background of the same hue that reads at
// 4.5:1 or just above; every other colour stays the theme's.
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "window/readable_colours.h"

namespace {

// WCAG 2.1: relative luminance of an sRGB colour, and the ratio of two.
double Luminance(QColor c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
double Ratio(QColor a, QColor b) {
    const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

struct Case {
    const char* what;
    QPalette::ColorRole text, background;
    QRgb ink, behind;
    double ratio;                  // of ink on behind, to three places
    std::optional<QRgb> best = {}; // where no lightness of the hue reads: what it ends at
};

const Case kCases[] = {
    {"Qt's own selection", QPalette::HighlightedText, QPalette::Highlight, 0xffffff, 0x308cc6,
     3.689},
    {"Adwaita's selection", QPalette::HighlightedText, QPalette::Highlight, 0xeeeeec, 0x3584e4,
     3.244},
    {"a green selection", QPalette::HighlightedText, QPalette::Highlight, 0xffffff, 0x00a000,
     3.484},
    {"a light green selection", QPalette::HighlightedText, QPalette::Highlight, 0xffffff, 0x4caf50,
     2.780},
    {"a dark green selection", QPalette::HighlightedText, QPalette::Highlight, 0xffffff, 0x008000,
     5.137},
    {"a yellow selection, white", QPalette::HighlightedText, QPalette::Highlight, 0xffffff,
     0xffd700, 1.403},
    {"a yellow selection, black", QPalette::HighlightedText, QPalette::Highlight, 0x000000,
     0xffd700, 14.972},
    {"a blue just readable", QPalette::HighlightedText, QPalette::Highlight, 0xffffff, 0x2a76c6,
     4.661},
    {"dark grey on darker grey", QPalette::WindowText, QPalette::Window, 0x202020, 0x404040, 1.571},
    {"grey on grey", QPalette::ButtonText, QPalette::Button, 0x888888, 0x999999, 1.244, 0xffffff},
    {"Adwaita's text", QPalette::Text, QPalette::Base, 0x2e3436, 0xf6f5f4, 11.614},
    {"a white tooltip on yellow", QPalette::ToolTipText, QPalette::ToolTipBase, 0xffffff, 0xffff00,
     1.074},
};

constexpr QPalette::ColorRole kRoles[] = {
    QPalette::WindowText,  QPalette::Window,      QPalette::ButtonText,      QPalette::Button,
    QPalette::Text,        QPalette::Base,        QPalette::HighlightedText, QPalette::Highlight,
    QPalette::ToolTipText, QPalette::ToolTipBase,
};
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// A theme whose every text reads: black on white, 21:1.
QPalette Readable() {
    QPalette p;
    for (QPalette::ColorGroup g : kGroups) {
        for (QPalette::ColorRole r : kRoles) {
            const bool text = r == QPalette::WindowText || r == QPalette::ButtonText ||
                              r == QPalette::Text || r == QPalette::HighlightedText ||
                              r == QPalette::ToolTipText;
            p.setColor(g, r, QColor(text ? Qt::black : Qt::white));
        }
    }
    return p;
}

std::string Name(QPalette::ColorGroup g) {
    return g == QPalette::Active ? "active" : g == QPalette::Inactive ? "inactive" : "disabled";
}

} // namespace

TEST(ReadableColours, TheLiteralRatiosAreWcags) {
    EXPECT_NEAR(Ratio(QColor(Qt::white), QColor(Qt::black)), 21.0, 1e-9);
    for (const Case& c : kCases) {
        EXPECT_NEAR(Ratio(QColor(c.ink), QColor(c.behind)), c.ratio, 0.0005) << c.what;
    }
}

TEST(ReadableColours, UnreadablePairsGetTheirHueReadableInTheirGroupsAlone) {
    const std::vector<std::vector<QPalette::ColorGroup>> whereSet = {
        {QPalette::Active}, {QPalette::Inactive}, {QPalette::Active, QPalette::Inactive}};
    for (const Case& c : kCases) {
        for (const auto& groups : whereSet) {
            SCOPED_TRACE(std::string(c.what) + " in the " + Name(groups[0]) +
                         (groups.size() > 1 ? " and inactive" : "") + " group");
            QPalette theme = Readable();
            for (QPalette::ColorGroup g : groups) {
                theme.setColor(g, c.text, QColor(c.ink));
                theme.setColor(g, c.background, QColor(c.behind));
            }
            const QPalette readable = tessimo::ReadablePalette(theme);
            for (QPalette::ColorGroup g : kGroups) {
                for (QPalette::ColorRole r : kRoles) {
                    const bool fixes = c.ratio < 4.5 && r == c.background &&
                                       std::find(groups.begin(), groups.end(), g) != groups.end();
                    if (!fixes) {
                        EXPECT_EQ(readable.color(g, r), theme.color(g, r))
                            << Name(g) << " role " << r << " changed";
                        continue;
                    }
                    const QColor fixed = readable.color(g, r), was(c.behind), ink(c.ink);
                    const double ratio = Ratio(ink, fixed);
                    SCOPED_TRACE(Name(g) + " group: " + fixed.name().toStdString() + " at " +
                                 std::to_string(ratio));
                    if (c.best) {
                        EXPECT_EQ(fixed.name(), QColor(*c.best).name());
                        continue;
                    }
                    EXPECT_GE(ratio, 4.5);
                    EXPECT_LT(ratio, 5.0) << "moved further than the text needs";
                    EXPECT_LE(std::abs(fixed.hslHue() - was.hslHue()), 2) << "another hue";
                    EXPECT_EQ(fixed.lightness() < was.lightness(), Luminance(ink) > Luminance(was))
                        << "moved towards the text";
                }
            }
        }
    }
}

TEST(ReadableColours, TheWindowTakesTheReadablePaletteOnlyWhereAColourNeedsIt) {
    QWidget window;
    const QPalette readable = Readable();
    window.setPalette(readable);
    tessimo::KeepTextsReadable(window);
    EXPECT_EQ(window.palette(), readable);

    QPalette green = Readable();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        green.setColor(g, QPalette::HighlightedText, Qt::white);
        green.setColor(g, QPalette::Highlight, QColor(0x00a000));
    }
    window.setPalette(green);
    tessimo::KeepTextsReadable(window);
    EXPECT_EQ(window.palette(), tessimo::ReadablePalette(green));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_GE(Ratio(Qt::white, window.palette().color(g, QPalette::Highlight)), 4.5) << Name(g);
    }
}
