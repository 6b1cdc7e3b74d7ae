// Which family the window's text is set in. ctest runs this twice: with the
// system's fonts, and with a fontconfig that knows only DejaVu, as on a machine
// without fonts-liberation2. Liberation Sans where the system has it, else the
// built-in Tessimo Sans, which is made known to Qt only then; and the menu bar
// in the window's own font, so that the start-up loads no third font.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "window/fonts.h"
#include "window_fixture.h"

namespace tessimo::testing {
namespace {

using WindowFonts = WindowTest;

TEST_F(WindowFonts, LiberationSansWhereInstalledElseTheBuiltInFontRegisteredOnlyThen) {
    const bool system = QFontDatabase::families().contains("Liberation Sans");
    EXPECT_EQ(QFontDatabase::families().contains("Tessimo Sans"), !system);
    for (const QFont& font : {LargeFont(), SmallFont()}) {
        EXPECT_EQ(QFontInfo(font).family(), system ? "Liberation Sans" : "Tessimo Sans");
        EXPECT_TRUE(QFontInfo(font).exactMatch());
    }
    // What the window shows is set in it too.
    EXPECT_EQ(QFontInfo(c().LabelWidget(3)->font()).family(), QFontInfo(LargeFont()).family());
}

// The legend's spacing counts a space as 3 px and a numeral as 6 px.
TEST_F(WindowFonts, TheSmallFontHasTheLegendsWholePixelAdvances) {
    const QFontMetrics metrics(SmallFont());
    EXPECT_EQ(metrics.horizontalAdvance(' '), 3);
    for (char numeral = '0'; numeral <= '9'; ++numeral) {
        EXPECT_EQ(metrics.horizontalAdvance(QChar(numeral)), 6) << numeral;
    }
}

TEST_F(WindowFonts, TheMenuBarAndItsMenuUseTheLargeFont) {
    EXPECT_EQ(window.menuBar()->font(), LargeFont());
    EXPECT_EQ(c().spiel->menu()->font(), LargeFont());
}

} // namespace
} // namespace tessimo::testing
