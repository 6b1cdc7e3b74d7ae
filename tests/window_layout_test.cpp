// Form1 on the screen: every control and line at its place, the fonts and the
// counter's grey as written out in literal_form.h, captions that fit, the
// legend under its tiles, and what lies above what, checked on a rendering of
// the window.
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QTextLayout>

#include "assets/pictures.h"
#include "literal_qt.h"
#include "model/layout.h"
#include "window/fonts.h"
#include "window_fixture.h"

namespace tessimo::testing {
namespace {

using WindowLayout = WindowTest;

// A widget's rectangle in client-area pixels.
QRect InClient(const QWidget* w, const QWidget* client) {
    // mapTo() climbs the parent chain, so `client` must be an ancestor of `w`. The result leaves
    // out the menu bar, whose height varies with the font.
    return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
}

TEST_F(WindowLayout, WindowIsFixedInSizeWithACloseBoxOnly) {
    EXPECT_EQ(window.windowTitle(), literal::QText(literal::kTitle));
    EXPECT_FALSE(window.windowIcon().isNull());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
}

TEST_F(WindowLayout, ClientAreaLiesBelowTheMenuBar) {
    // The bar's height follows from font and style, so it is read from the window and the other
    // geometry is reckoned from it; only 329 and 193 are fixed.
    const int bar = window.menuBar()->height();
    EXPECT_GT(bar, 10);
    EXPECT_EQ(window.menuBar()->geometry(), QRect(0, 0, 329, bar));
    EXPECT_EQ(c().surface->geometry(), QRect(0, bar, 329, 193));
    EXPECT_EQ(window.size(), QSize(329, bar + 193));
}

TEST_F(WindowLayout, WindowIsCentredOnItsScreenToThePixel) {
    // The available geometry leaves out panels and docks. QRect::center() halves whole numbers and
    // rounds, so two rectangles that are centred as well as they can be may still differ by one
    // pixel.
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1);
}

TEST_F(WindowLayout, EveryControlStandsAtItsPlace) {
    const QWidget* client = c().surface;
    struct Place {
        QWidget* widget;
        literal::Rect twips;
    };
    std::vector<Place> places = {{c().command1, literal::kCommand1Place},
                                 {c().command2, literal::kCommand2Place}};
    for (const literal::LabelFigure& label : literal::kLabels) {
        places.push_back({c().LabelWidget(label.number), label.place});
    }
    for (int k = 1; k <= kImageCount; ++k) {
        places.push_back({c().Image(k), literal::kTiles.at(static_cast<std::size_t>(k - 1))});
    }
    for (const literal::DigitRow& row : literal::kDigits) {
        places.push_back({c().Picture(row.slot1), literal::kSlotPlaces[0]});
        places.push_back({c().Picture(row.slot2), literal::kSlotPlaces[1]});
        places.push_back({c().Picture(row.slot3), literal::kSlotPlaces[2]});
    }
    for (std::size_t slot = 0; slot < 3; ++slot) {
        places.push_back(
            {c().Picture(literal::kBlankBoxes.at(slot)), literal::kSlotPlaces.at(slot)});
    }
    ASSERT_EQ(places.size(), 2u + 13u + 10u + 33u);
    for (const Place& p : places) {
        EXPECT_EQ(InClient(p.widget, client), literal::QPixels(p.twips))
            << p.widget->objectName().toStdString();
    }
}

TEST_F(WindowLayout, FontsAreTheOnesAskedFor) {
    // The system's Liberation Sans, or where it lacks it the built-in copy.
    const QString family = QFontDatabase::families().contains("Liberation Sans")
                               ? QStringLiteral("Liberation Sans")
                               : QStringLiteral("Tessimo Sans");
    for (const QFont& font : {LargeFont(), SmallFont()}) {
        // QFontInfo tells which font was really matched; QFont::family() would only give back the
        // name that was asked for.
        const QFontInfo info(font);
        ASSERT_EQ(info.family(), family)
            << "font family resolved to " << info.family().toStdString()
            << ": is fonts-liberation2 installed?";
        EXPECT_FALSE(info.bold() || info.italic());
    }
    // Exact comparison is sound here, since quarters such as 9.75 and 8.25 have exact binary
    // values.
    EXPECT_EQ(LargeFont().pointSizeF(), 9.75);
    EXPECT_EQ(SmallFont().pointSizeF(), 8.25);
    for (const literal::LabelFigure& label : literal::kLabels) {
        const QFont font = c().LabelWidget(label.number)->font();
        // QFont's == compares the fonts as requested, so the family each one resolves to is
        // checked separately below.
        EXPECT_EQ(font, label.font == literal::Font::Large ? LargeFont() : SmallFont())
            << "Label" << label.number;
        EXPECT_EQ(QFontInfo(font).family(), family) << "Label" << label.number;
    }
    EXPECT_EQ(c().command1->font(), LargeFont());
    EXPECT_EQ(c().command2->font(), LargeFont());
}

TEST_F(WindowLayout, EveryCaptionFitsItsLabelOnOneLine) {
    // The widest figures, each caption of a label on one line, every message.
    std::vector<std::pair<int, std::string_view>> captions = {{16, "10"}, {19, "888"}, {2, "10"}};
    for (const literal::LabelFigure& label : literal::kLabels) {
        if (!label.wraps && !label.caption.empty()) {
            captions.emplace_back(label.number, label.caption);
        }
    }
    for (std::string_view message : {literal::kGreeting, literal::kSmaller, literal::kLarger,
                                     literal::kRight, literal::kOver}) {
        captions.emplace_back(8, message);
    }
    for (const auto& [number, text] : captions) {
        const QLabel* label = c().LabelWidget(number);
        const QFontMetrics metrics = label->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(literal::QText(text)), label->width())
            << text << " in Label" << number;
        EXPECT_LE(metrics.height(), label->height()) << "Label" << number;
    }
    for (const QPushButton* b : {c().command1, c().command2}) {
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text().remove('&')), b->width() - 6);
    }
}

// The numerals are placed by the spaces between them in one string. A numeral's centre is the
// label's left edge, plus the advance of the text before it, plus half its own width: behind four
// spaces of 3 px, a 6 px numeral is centred at 12 + 3 = 15 px. Spaces shift it in steps of 3 px,
// so a small deviation is allowed.
TEST_F(WindowLayout, EveryLegendNumeralStandsUnderTheMiddleOfItsTile) {
    const QLabel* legend = c().LabelWidget(6);
    const QFontMetrics metrics = legend->fontMetrics();
    const QString text = legend->text();
    // The sum below starts at the label's x(), which holds only if no margin or indent moves the
    // text.
    EXPECT_EQ(legend->contentsRect().left(), 0);
    EXPECT_LE(metrics.height(), legend->height());
    for (int k = 1; k <= kImageCount; ++k) {
        const QChar numeral = QChar('0' + TileDigit(k));
        // Finds the first occurrence, so each numeral may stand in the legend only once.
        const int at = text.indexOf(numeral);
        ASSERT_GE(at, 0);
        const double centre = legend->x() + metrics.horizontalAdvance(text.left(at)) +
                              metrics.horizontalAdvance(numeral) / 2.0;
        const double middle = c().Image(k)->x() + c().Image(k)->width() / 2.0;
        EXPECT_LE(std::abs(centre - middle), 3.0) << "numeral " << numeral.toLatin1();
    }
}

// QLabel does not tell where it breaks its lines, so the text is laid out again here with the
// label's font and width.
TEST_F(WindowLayout, CreditsWrapAtSpacesOntoTwoLines) {
    for (int n : {4, 5}) {
        const QLabel* label = c().LabelWidget(n);
        EXPECT_TRUE(label->wordWrap());
        QTextLayout text(label->text(), label->font());
        text.setTextOption(QTextOption(Qt::AlignLeft));
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        text.setTextOption(option);
        text.beginLayout();
        QStringList lines;
        qreal height = 0;
        for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
            // Setting the width is what breaks the line; textLength() and height() mean something
            // only afterwards.
            line.setLineWidth(label->width());
            lines << label->text().mid(line.textStart(), line.textLength());
            height += line.height();
        }
        text.endLayout();
        ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
        // The space at a break stays with the line before it, so a first line without one at its
        // end was cut inside a word.
        EXPECT_TRUE(lines[0].endsWith(' '))
            << "breaks inside a word: " << lines.join('|').toStdString();
        EXPECT_LE(height, label->height());
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
}

TEST_F(WindowLayout, LabelsAreLeftAlignedPlainTextWithoutBorder) {
    for (const auto& place : layout::kLabels) {
        const QLabel* label = c().LabelWidget(place.number);
        // alignment() carries the vertical flags too, hence the mask.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << place.number;
        EXPECT_EQ(label->frameWidth(), 0) << place.number;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << place.number;
    }
}

TEST_F(WindowLayout, TheCounterStandsOnLightGrey) {
    const QImage shot = c().surface->grab().toImage();
    const QRect counter = literal::QPixels(literal::LabelOf(2).place);
    // Corners are the pixels least likely to be touched by the text. QRect's bottom and right are
    // inclusive, so all four lie inside the label. The mask drops the alpha byte.
    for (QPoint corner :
         {counter.topLeft(), counter.topRight(), counter.bottomLeft(), counter.bottomRight()}) {
        EXPECT_EQ(shot.pixel(corner) & 0xFFFFFF, literal::kCounterBackground)
            << corner.x() << "," << corner.y();
    }
}

// The client area as drawn, in client pixels.
QImage Shot(const Controls& c) {
    return c.surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Takes the size from the picture, so one drawn scaled or shifted does not match. Both sides are
// brought to RGB32 because images of different formats do not compare equal.
bool SameArea(const QImage& shot, QPoint at, const QImage& picture) {
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    return shot.copy(QRect(at, expected.size())) == expected;
}

TEST_F(WindowLayout, PicturesAreDrawnUnscaledInsideTheSunkenFrame) {
    // The hidden number does not matter, as the entry is never judged; two digits leave slot 3
    // blank.
    NewGame(0);
    Play("47");
    const QImage shot = Shot(c());
    // Slot 1 and 2 show digits 4 and 7 at the top left of their inner area, 2 px in.
    EXPECT_TRUE(SameArea(shot, {4 + 2, 4 + 2}, assets::Portrait(4)));
    EXPECT_TRUE(SameArea(shot, {112 + 2, 4 + 2}, assets::Portrait(7)));
    for (int k = 1; k <= kImageCount; ++k) {
        EXPECT_TRUE(SameArea(shot, c().Image(k)->pos(), assets::Tile(TileDigit(k)))) << k;
    }
    // Slot 3 is blank: all its inner area is background.
    const QRgb background = window.palette().color(QPalette::Window).rgb();
    // The slots begin at x = 4, 112 and 220. A box is 105 px wide: 101 inside and a frame of 2 px
    // on either side, so its last column is 220 + 104.
    const QImage blank = shot.copy(220 + 2, 4 + 2, 101, 101);
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            ASSERT_EQ(blank.pixel(x, y), background) << x << "," << y;
        }
    }
    // Sunken: the outer top-left edge is darker than the outer bottom-right one.
    EXPECT_LT(qGray(shot.pixel(220, 50)), qGray(shot.pixel(220 + 104, 50)));
    EXPECT_LT(qGray(shot.pixel(260, 4)), qGray(shot.pixel(260, 4 + 104)));
}

TEST_F(WindowLayout, LinesRunAtTheirCoordinates) {
    const QImage shot = Shot(c());
    const QRgb ink = window.palette().color(QPalette::WindowText).rgb();
    for (const literal::Line& l : literal::kLines) {
        const QLine line = literal::QPixels(l);
        // The sign of each difference, -1, 0 or 1: a line going straight down gives the step (0,
        // 1).
        const QPoint step((line.dx() > 0) - (line.dx() < 0), (line.dy() > 0) - (line.dy() < 0));
        // The end is tested after the pixel, so p2 itself is checked too. The walk meets p2 only
        // on horizontal, vertical or 45-degree lines; any other slope would step past it.
        for (QPoint p = line.p1();; p += step) {
            ASSERT_EQ(shot.pixel(p), ink) << "Line" << l.number << " at " << p.x() << "," << p.y();
            if (p == line.p2()) {
                break;
            }
        }
    }
}

TEST_F(WindowLayout, BoxesAndButtonsLieAboveLabelsAndTiles) {
    // Qt keeps child widgets in stacking order, a later one drawn over an earlier one, so
    // comparing list positions compares heights. A box that is not a direct child of the surface
    // gets -1 and fails.
    const QObjectList order = c().surface->children();
    const auto index = [&](const QObject* o) { return order.indexOf(const_cast<QObject*>(o)); };
    int highestBelow = -1;
    for (const auto& place : layout::kLabels) {
        highestBelow = std::max<int>(highestBelow, index(c().LabelWidget(place.number)));
    }
    for (int k = 1; k <= kImageCount; ++k) {
        highestBelow = std::max<int>(highestBelow, index(c().Image(k)));
    }
    for (int n = 1; n <= kPictureCount; ++n) {
        EXPECT_GT(index(c().Picture(n)), highestBelow) << n;
    }
    EXPECT_GT(index(c().command1), highestBelow);
    EXPECT_GT(index(c().command2), highestBelow);
}

// After a win, a tile and "&Neu" bring the blank boxes back over the title
// and the win notice: only the gap between slots 2 and 3 shows them.
TEST_F(WindowLayout, BlankBoxesCoverTheWinNoticeAfterATileAndNeu) {
    NewGame(12);
    // The hidden 12 is entered with its leading zero, one digit for each slot.
    Play("012O 5N");
    // Without both labels visible there would be nothing to cover, and the checks for empty boxes
    // would prove nothing.
    ASSERT_TRUE(window.Model().Label3.Visible && window.Model().Label17.Visible);
    const QImage shot = Shot(c());
    const QRgb background = window.palette().color(QPalette::Window).rgb();
    const auto inked = [&](QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Adds 1 for each pixel that differs from the background; the loops use <= because
                // QRect's edges are inclusive.
                n += shot.pixel(x, y) != background;
            }
        }
        return n;
    };
    // Slot 2 ends at x = 112 + 104 = 216 and slot 3 begins at 220, which leaves the three columns
    // 217 to 219.
    EXPECT_GT(inked(QRect(217, 12, 3, 65)), 0) << "the gap shows the labels beneath";
    EXPECT_EQ(inked(QRect(114, 6, 101, 101)), 0) << "the blank box of slot 2 hides them";
    EXPECT_EQ(inked(QRect(222, 6, 101, 101)), 0) << "the blank box of slot 3 hides them";
}

} // namespace
} // namespace tessimo::testing
