// Form1 at a device pixel ratio of 2 (ctest runs this with QT_SCALE_FACTOR=2):
// the window keeps its size in logical pixels, portraits, tiles and the icon
// are doubled by pixel replication (each pixel a sharp 2x2 block), and text is
// drawn at the device resolution, not blown up.
#include <QImage>
#include <QPixmap>

#include "assets/pictures.h"
#include "literal_qt.h"
#include "pixel_diff.h"
#include "window_fixture.h"

namespace tessimo::testing {
namespace {

constexpr int kRatio = 2;

// Every pixel of the picture as a kRatio x kRatio block.
QImage Replicated(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(source.size() * kRatio, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            out.setPixel(x, y, source.pixel(x / kRatio, y / kRatio));
        }
    }
    return out;
}

class WindowHiDpi : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_EQ(window.devicePixelRatio(), kRatio) << "run with QT_SCALE_FACTOR=2";
    }

    // The client area in device pixels.
    QImage Client() const {
        const QPixmap grab = c().surface->grab();
        EXPECT_EQ(grab.devicePixelRatio(), kRatio);
        return grab.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A rectangle of client-area pixels, cut from a grab in device pixels.
    static QImage Cut(const QImage& client, QRect logical) {
        return client.copy(QRect(logical.topLeft() * kRatio, logical.size() * kRatio));
    }

    void ExpectSlot(const QImage& client, int slot, int digit) {
        const QImage portrait = assets::Portrait(digit);
        // The picture stands inside the box's 2-pixel frame.
        const QRect inner(
            literal::QPixels(literal::kSlotPlaces.at(static_cast<std::size_t>(slot - 1)))
                    .topLeft() +
                QPoint(2, 2),
            portrait.size());
        EXPECT_EQ(PixelMismatch(Cut(client, inner), Replicated(portrait)), "")
            << "slot " << slot << ", digit " << digit;
    }
    void ExpectTiles(const QImage& client) {
        for (const literal::DigitRow& row : literal::kDigits) {
            const QRect tile =
                literal::QPixels(literal::kTiles.at(static_cast<std::size_t>(row.tile - 1)));
            EXPECT_EQ(PixelMismatch(Cut(client, tile), Replicated(assets::Tile(row.digit))), "")
                << "tile " << row.tile;
        }
    }
};

TEST_F(WindowHiDpi, KeepsItsLogicalSizeOnTwiceTheDevicePixels) {
    const int bar = window.menuBar()->height();
    EXPECT_EQ(window.size(), QSize(329, bar + 193));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(Client().size(), QSize(329, 193) * kRatio);
}

TEST_F(WindowHiDpi, PortraitsAndTilesAreDoubledPixelForPixel) {
    ExpectSlot(Client(), 1, 1); // the splash picture
    ExpectTiles(Client());

    NewGame(407);
    Play("40");
    const QImage play = Client();
    ExpectSlot(play, 1, 4);
    ExpectSlot(play, 2, 0);
    ExpectTiles(play);
}

// Text is rasterised at the device resolution: the title is not made of
// 2x2 blocks, as it would be if the window were drawn at 1x and enlarged.
TEST_F(WindowHiDpi, TextIsDrawnAtTheDeviceResolution) {
    const QImage title = Cut(Client(), literal::QPixels(literal::LabelOf(3).place));
    int splitBlocks = 0;
    for (int y = 0; y + 1 < title.height(); y += kRatio) {
        for (int x = 0; x + 1 < title.width(); x += kRatio) {
            const QRgb p = title.pixel(x, y);
            if (title.pixel(x + 1, y) != p || title.pixel(x, y + 1) != p ||
                title.pixel(x + 1, y + 1) != p) {
                ++splitBlocks;
            }
        }
    }
    EXPECT_GT(splitBlocks, 20) << "the title looks enlarged from 1x";
}

// The window icon at 2x: the 16 is stood for by the drawn 32, the 32 by the
// 32 doubled pixel for pixel, so neither is smoothed by the toolkit.
TEST_F(WindowHiDpi, IconAtTwiceTheDensityIsSharp) {
    const QIcon icon = window.windowIcon();
    const QImage drawn32 = icon.pixmap(QSize(32, 32), 1.0).toImage();
    ASSERT_EQ(drawn32.size(), QSize(32, 32));
    const struct {
        int logical;
        QImage expected;
    } cases[] = {{16, drawn32}, {32, Replicated(drawn32)}};
    for (const auto& [logical, expected] : cases) {
        const QPixmap seen = icon.pixmap(QSize(logical, logical), kRatio);
        EXPECT_EQ(seen.devicePixelRatio(), kRatio) << logical;
        EXPECT_EQ(PixelMismatch(seen.toImage().convertToFormat(QImage::Format_RGB32),
                                expected.convertToFormat(QImage::Format_RGB32)),
                  "")
            << logical << "x" << logical;
    }
}

} // namespace
} // namespace tessimo::testing
