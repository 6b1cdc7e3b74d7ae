// The built-in pictures: the embedded files have exactly the formats the game
// carries, decode through the lookup, differ from one another, and are what the
// generator draws today.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "assets/bitmap_bytes.h"
#include "assets/ico_reader.h"
#include "assets/pictures.h"

namespace tessimo::testing {
namespace {

using assets::ReadLe;
using assets::Stride;

// The header fields of an 8-bit BMP, and its palette bytes.
struct Bmp {
    explicit Bmp(const QByteArray& b)
        : bytes(b), fileSize(ReadLe(b, 2, 4)), offset(ReadLe(b, 10, 4)), infoSize(ReadLe(b, 14, 4)),
          width(int(ReadLe(b, 18, 4))), height(int(ReadLe(b, 22, 4))),
          planes(int(ReadLe(b, 26, 2))), bits(int(ReadLe(b, 28, 2))), compression(ReadLe(b, 30, 4)),
          colours(int(ReadLe(b, 46, 4))), palette(b.mid(54, 4 * colours)) {}
    QByteArray bytes;
    std::uint32_t fileSize, offset, infoSize;
    int width, height, planes, bits;
    std::uint32_t compression;
    int colours;
    QByteArray palette;
    // Colour index at (x, y), y counted from the top; rows are stored bottom-up.
    int Index(int x, int y) const {
        return std::uint8_t(
            bytes[qsizetype(offset) + qsizetype(height - 1 - y) * Stride(width, 8) + x]);
    }
};

void ExpectBmp8(const QByteArray& file, int size, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_GE(file.size(), 54);
    const Bmp bmp(file);
    EXPECT_EQ(file.left(2), "BM");
    EXPECT_EQ(bmp.infoSize, 40u); // BITMAPINFOHEADER
    EXPECT_EQ(bmp.width, size);
    EXPECT_EQ(bmp.height, size); // positive: bottom-up
    EXPECT_EQ(bmp.planes, 1);
    EXPECT_EQ(bmp.bits, 8);
    EXPECT_EQ(bmp.compression, 0u); // BI_RGB
    EXPECT_EQ(bmp.colours, 256);
    EXPECT_EQ(bmp.offset, 14u + 40u + 4u * 256u);
    EXPECT_EQ(bmp.fileSize, std::uint32_t(file.size()));
    EXPECT_EQ(file.size(), qsizetype(bmp.offset) + Stride(size, 8) * size);
}

TEST(AssetFiles, EveryPortraitAndTileIsAnUncompressed8BitBmp) {
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        ExpectBmp8(assets::PortraitFile(d), 100, "portrait");
        ExpectBmp8(assets::TileFile(d), 30, "tile");
        for (const char* kind : {"portrait", "tile"}) {
            const QResource stored(QString(":/tessimo/%1s/%1-%2.bmp").arg(kind).arg(d));
            EXPECT_EQ(stored.compressionAlgorithm(), QResource::NoCompression) << kind;
        }
    }
}

TEST(AssetFiles, EachTileHasItsPortraitsPaletteBytes) {
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(Bmp(assets::TileFile(d)).palette, Bmp(assets::PortraitFile(d)).palette) << d;
    }
}

TEST(AssetLookup, DigitsOutOfRangeHaveNoPicture) {
    for (int d : {-1, 10}) {
        EXPECT_TRUE(assets::PortraitFile(d).isEmpty());
        EXPECT_TRUE(assets::Portrait(d).isNull());
        EXPECT_TRUE(assets::Tile(d).isNull());
    }
}

// The reader must keep the palette and every index, or the slots would show
// other colours than the files hold.
TEST(AssetLookup, DecodingKeepsThePaletteAndEveryIndex) {
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        for (const auto& [image, file] : {std::pair{assets::Portrait(d), assets::PortraitFile(d)},
                                          std::pair{assets::Tile(d), assets::TileFile(d)}}) {
            const Bmp bmp(file);
            ASSERT_EQ(image.format(), QImage::Format_Indexed8);
            ASSERT_EQ(image.size(), QSize(bmp.width, bmp.height));
            const QList<QRgb> table = image.colorTable();
            ASSERT_EQ(table.size(), bmp.colours);
            for (int i = 0; i < bmp.colours; ++i) {
                const QRgb want =
                    qRgb(std::uint8_t(bmp.palette[4 * i + 2]), std::uint8_t(bmp.palette[4 * i + 1]),
                         std::uint8_t(bmp.palette[4 * i]));
                ASSERT_EQ(table[i], want) << "palette entry " << i;
            }
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_EQ(image.pixelIndex(x, y), bmp.Index(x, y)) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(assets::Tile(d).colorTable(), assets::Portrait(d).colorTable());
    }
}

TEST(AssetFiles, IconHolds32And16PixelPicturesOf16ColoursWithAMask) {
    const QByteArray ico = assets::IconFile();
    ASSERT_GE(ico.size(), 6 + 2 * 16);
    EXPECT_EQ(ReadLe(ico, 0, 2), 0u);
    EXPECT_EQ(ReadLe(ico, 2, 2), 1u); // an icon
    ASSERT_EQ(ReadLe(ico, 4, 2), 2u);
    for (int i = 0; i < 2; ++i) {
        const int size = i == 0 ? 32 : 16;
        SCOPED_TRACE(size);
        const qsizetype entry = 6 + 16 * i;
        EXPECT_EQ(std::uint8_t(ico[entry]), size);
        EXPECT_EQ(std::uint8_t(ico[entry + 1]), size);
        EXPECT_EQ(std::uint8_t(ico[entry + 2]), 16); // colours
        EXPECT_EQ(ReadLe(ico, entry + 6, 2), 4u);    // bits per pixel
        const qsizetype at = ReadLe(ico, entry + 12, 4), length = ReadLe(ico, entry + 8, 4);
        const int xorStride = Stride(size, 4), andStride = Stride(size, 1);
        ASSERT_EQ(length, 40 + 16 * 4 + (xorStride + andStride) * size);
        ASSERT_LE(at + length, ico.size());
        EXPECT_EQ(ReadLe(ico, at, 4), 40u);
        EXPECT_EQ(int(ReadLe(ico, at + 4, 4)), size);
        EXPECT_EQ(int(ReadLe(ico, at + 8, 4)), 2 * size); // colour rows and mask rows
        EXPECT_EQ(ReadLe(ico, at + 14, 2), 4u);
        EXPECT_EQ(ReadLe(ico, at + 16, 4), 0u); // uncompressed
        EXPECT_EQ(ReadLe(ico, at + 32, 4), 16u);
        // A masked pixel must add nothing: colour index 0, and entry 0 is black.
        EXPECT_EQ(ReadLe(ico, at + 40, 4), 0u);
        const qsizetype pixels = at + 40 + 64, mask = pixels + xorStride * size;
        int masked = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool clear =
                    (std::uint8_t(ico[mask + y * andStride + x / 8]) >> (7 - x % 8)) & 1;
                const int index =
                    (std::uint8_t(ico[pixels + y * xorStride + x / 2]) >> (x % 2 ? 0 : 4)) & 15;
                if (clear) {
                    ++masked;
                    EXPECT_EQ(index, 0) << x << "," << y;
                }
            }
        }
        EXPECT_GT(masked, 0); // the rounded corners
        EXPECT_LT(masked, size * size / 8);
    }
}

TEST(AssetLookup, IconOffers16And32PixelsWithClearCorners) {
    const QIcon icon = assets::Icon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    const std::vector<QImage> pictures = assets::ReadIco(assets::IconFile());
    ASSERT_EQ(pictures.size(), 2u);
    for (const QImage& picture : pictures) {
        const int s = picture.width();
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(s - 1, s - 1)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(s / 2, s / 2)), 255);
    }
}

// The desktop menus show the same pictures as the window.
TEST(AssetFiles, The16And32PixelPngsAreTheIconsPictures) {
    const std::vector<QImage> pictures = assets::ReadIco(assets::IconFile());
    ASSERT_EQ(pictures.size(), 2u);
    for (const QImage& picture : pictures) {
        const QString png = QString(TESSIMO_ASSETS_DIR "/icon/tessimo-%1.png").arg(picture.width());
        EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_ARGB32), picture) << picture.width();
    }
}

TEST(AssetLookup, ReadIcoTakesNothingButAWholeIcon) {
    EXPECT_TRUE(assets::ReadIco(assets::PortraitFile(1)).empty());
    EXPECT_TRUE(assets::ReadIco(assets::IconFile().left(200)).empty());
    EXPECT_TRUE(assets::ReadIco({}).empty());
}

// Mean absolute difference per pixel and channel, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// Each pair of tiles must differ by a mean of more than 40 of 255 per channel
// and pixel: a different colour over most of the tile (background, hat, clothes),
// which a player sees at a glance. A tile moved by one pixel against itself, the
// nearest thing to a copy, scores 12 to 23, below 30.
TEST(AssetPictures, PortraitsAndTilesArePairwiseClearlyDifferent) {
    for (int a = 0; a < 10; ++a) {
        for (int b = a + 1; b < 10; ++b) {
            SCOPED_TRACE(::testing::Message() << a << " and " << b);
            EXPECT_NE(assets::Portrait(a), assets::Portrait(b));
            EXPECT_GT(MeanDifference(assets::Portrait(a), assets::Portrait(b)), 40);
            EXPECT_GT(MeanDifference(assets::Tile(a), assets::Tile(b)), 40);
        }
    }
    // The yardstick itself: the same tile moved by one pixel stays well below it.
    for (int d = 0; d < 10; ++d) {
        const QImage tile = assets::Tile(d);
        QImage moved = tile.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                moved.setPixel(x, y, tile.pixel(std::min(x + 1, 29), y));
            }
        }
        EXPECT_LT(MeanDifference(tile, moved), 30) << d;
    }
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll()
                                          : QByteArray("missing: " + path.toUtf8());
}

const QDir kCommitted(TESSIMO_ASSETS_DIR);

TEST(AssetFiles, TheProgramEmbedsTheCommittedFiles) {
    for (int d = 0; d < 10; ++d) {
        const QString n = QString::number(d);
        EXPECT_TRUE(assets::PortraitFile(d) ==
                    ReadAll(kCommitted.filePath("portraits/portrait-" + n + ".bmp")))
            << d;
        EXPECT_TRUE(assets::TileFile(d) == ReadAll(kCommitted.filePath("tiles/tile-" + n + ".bmp")))
            << d;
    }
    EXPECT_TRUE(assets::IconFile() == ReadAll(kCommitted.filePath("icon/tessimo.ico")));
}

// The generator run once into a temporary folder, as regenerate_assets runs it:
// Qt's plain drawing code, whatever this processor offers.
class AssetGenerator : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        out_ = std::make_unique<QTemporaryDir>();
        QProcess generator;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_NO_CPU_FEATURE", TESSIMO_PLAIN_CPU);
        generator.setProcessEnvironment(env);
        generator.start(TESSIMO_ASSET_GENERATOR, {out_->path()});
        finished_ = generator.waitForFinished(60000) &&
                    generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
        errors_ = generator.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { out_.reset(); }

    void SetUp() override { ASSERT_TRUE(finished_) << "the generator failed: " << errors_; }

    // The files written, relative to the output folder, sorted.
    static QStringList Written() {
        QStringList names;
        QDirIterator it(out_->path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            names << QDir(out_->path()).relativeFilePath(it.next());
        }
        names.sort();
        return names;
    }
    static QString Made(const QString& name) { return QDir(out_->path()).filePath(name); }

    static inline std::unique_ptr<QTemporaryDir> out_;
    static inline bool finished_ = false;
    static inline std::string errors_;
};

TEST_F(AssetGenerator, WritesEveryFileThatIsCommitted) {
    QStringList expected{"contact-sheet.png", "icon/tessimo.ico", "icon/tessimo.svg"};
    for (int size : {16, 32, 48, 64, 128, 256}) {
        expected << QString("icon/tessimo-%1.png").arg(size);
    }
    expected << "icon/web-192.png"
             << "icon/web-512.png"
             << "icon/web-maskable-512.png";
    for (int d = 0; d < 10; ++d) {
        expected << QString("portraits/portrait-%1.bmp").arg(d)
                 << QString("tiles/tile-%1.bmp").arg(d);
    }
    expected.sort();
    EXPECT_EQ(Written(), expected);
    for (const QString& name : expected) {
        EXPECT_TRUE(kCommitted.exists(name)) << name.toStdString();
    }
}

// The bitmaps and the icon byte for byte; the PNGs by their pixels, which do
// not depend on the zlib at hand; the contact sheet has text in it, so only
// that it is there. Those bytes hold only for the Qt, processor family and
// compiler recorded beside the files; elsewhere this is skipped.
TEST_F(AssetGenerator, CommittedFilesAreWhatItDraws) {
    const QByteArray recorded = ReadAll(kCommitted.filePath("drawn-with.txt"));
    const QByteArray here = ReadAll(TESSIMO_ASSET_RECORD);
    if (recorded != here) {
        GTEST_SKIP() << "the committed files were drawn with\n"
                     << recorded.toStdString() << "this build has\n"
                     << here.toStdString();
    }
    for (const QString& name : Written()) {
        SCOPED_TRACE(name.toStdString());
        if (name.endsWith(".png")) {
            const QImage want(Made(name)), got(kCommitted.filePath(name));
            ASSERT_FALSE(want.isNull());
            ASSERT_FALSE(got.isNull());
            if (name != "contact-sheet.png") {
                EXPECT_EQ(got.convertToFormat(QImage::Format_ARGB32),
                          want.convertToFormat(QImage::Format_ARGB32));
            }
        } else {
            EXPECT_TRUE(ReadAll(kCommitted.filePath(name)) == ReadAll(Made(name)));
        }
    }
}

} // namespace
} // namespace tessimo::testing
