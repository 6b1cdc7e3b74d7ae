// The built-in font: a renamed Liberation Sans that draws every character the
// window shows exactly as Liberation Sans does, at the window's two sizes and
// with full hinting, so the layout holds whichever of the two a system uses.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "literal_qt.h"

namespace tessimo::testing {
namespace {

// The size goes through setPointSizeF because both tested sizes are fractional and setPointSize
// takes whole points only. At 96 dpi, 9.75 pt is 13 pixels and 8.25 pt is 11.
QFont Font(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The image is as wide as the text's advance plus 4 pixels on either side, with the baseline at y
// = 17 of 24, so fonts with different advances give images of different sizes. The fill is needed
// because a new QImage holds uninitialized pixels.
QImage Drawn(const QFont& font, const QString& text) {
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 17, text);
    return image;
}

// Printable ASCII and Latin-1: what the window's captions are written in.
QString Latin1() {
    QString text;
    for (int c = 0x20; c < 0x100; ++c) {
        // Leaves out the control characters 0x7F to 0x9F, which makes 95 + 96 = 191 characters.
        if (c < 0x7F || c >= 0xA0) {
            text += QChar(c);
        }
    }
    return text;
}

// Registers the font for the length of one test. A failed assertion in SetUp skips the test body,
// but TearDown still runs, then with id_ at -1.
class BuiltInFont : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(assets::FontFile().isEmpty());
        id_ = QFontDatabase::addApplicationFontFromData(assets::FontFile());
        ASSERT_NE(id_, -1);
    }
    void TearDown() override { QFontDatabase::removeApplicationFont(id_); }
    int id_ = -1;
};

TEST_F(BuiltInFont, IsTessimoSansRegularWithEveryLatin1Character) {
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id_), QStringList{"Tessimo Sans"});
    // QRawFont reads the bytes directly, so no fallback font can stand in for a missing character.
    const QRawFont raw(assets::FontFile(), 11, QFont::PreferFullHinting);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "Tessimo Sans");
    EXPECT_EQ(raw.weight(), QFont::Normal);
    for (QChar c : Latin1()) {
        EXPECT_TRUE(raw.supportsCharacter(c)) << "U+" << std::hex << int(c.unicode());
    }
}

TEST_F(BuiltInFont, DrawsAndAdvancesAsLiberationSansAtTheWindowsSizes) {
    if (!QFontDatabase::families().contains("Liberation Sans")) {
        GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation2)";
    }
    const QString texts[] = {
        Latin1(), literal::QText(literal::kCreditProgrammer), literal::QText(literal::kLegend),
        literal::QText(literal::kLarger) + " " + literal::QText(literal::kSmaller)};
    for (qreal points : {9.75, 8.25}) {
        const QFont ours = Font("Tessimo Sans", points), theirs = Font("Liberation Sans", points);
        ASSERT_EQ(QFontInfo(ours).family(), "Tessimo Sans");
        ASSERT_EQ(QFontInfo(theirs).family(), "Liberation Sans");
        const QFontMetrics a(ours), b(theirs);
        EXPECT_EQ(a.height(), b.height()) << points;
        EXPECT_EQ(a.ascent(), b.ascent()) << points;
        for (const QString& text : texts) {
            EXPECT_EQ(a.horizontalAdvance(text), b.horizontalAdvance(text)) << points;
            EXPECT_TRUE(Drawn(ours, text) == Drawn(theirs, text))
                << points << " pt: " << text.toStdString();
        }
    }
}

} // namespace
} // namespace tessimo::testing
