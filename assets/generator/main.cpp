// Draws every picture of the game and writes them under the folder given:
// portraits/, tiles/, icon/ and contact-sheet.png. The same build always
// writes the same bytes, which the asset test holds the committed files to.
#include "assets/generator/bitmap_files.h"
#include "assets/generator/contact_sheet.h"
#include "assets/generator/icon_art.h"
#include "assets/generator/icon_svg.h"
#include "assets/generator/portraits.h"
#include "assets/generator/quantise.h"
#include "assets/generator/resample.h"
#include "assets/generator/web_icons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace tessimo::generator {
namespace {

// Replaces an existing file. Fewer bytes taken than offered also counts as failure; the message
// goes to stderr and the caller decides whether to go on.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool WritePng(const QString& path, const QImage& image) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Drawn at four times the size with antialiasing, then averaged down.
QImage PortraitRgb(int digit) {
    QImage big(400, 400, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 100-unit drawing onto 400 pixels.
    p.scale(4, 4);
    DrawPortrait(p, digit);
    // The painter must let go of the image before Reduce reads it.
    p.end();
    return Reduce(big, 100).convertToFormat(QImage::Format_RGB32);
}

// Returns the exit code. A folder that cannot be made stops the run at once; a file that cannot be
// written is reported, the others are still tried, and the result is 1.
int Run(const QDir& out) {
    for (const char* sub : {"portraits", "tiles", "icon"}) {
        if (!out.mkpath(sub)) {
            std::fprintf(stderr, "cannot make %s\n", sub);
            return 1;
        }
    }
    std::array<QImage, 10> portraits, tiles;
    bool ok = true;
    for (int d = 0; d < 10; ++d) {
        const QImage rgb = PortraitRgb(d);
        // Asks for 256 colours, as many as one index byte of the BMP can tell apart.
        const QList<QRgb> palette = MedianCut(rgb, 256);
        portraits[std::size_t(d)] = Remap(rgb, palette);
        // The tile is reduced from the full-colour portrait and keeps its palette.
        tiles[std::size_t(d)] = Remap(Reduce(rgb, 30), palette);
        const QString name = QString::number(d) + ".bmp";
        // The write stands before `&& ok`, or short-circuiting would skip it after an earlier
        // failure.
        ok = Write(out.filePath("portraits/portrait-" + name), Bmp8(portraits[std::size_t(d)])) &&
             ok;
        ok = Write(out.filePath("tiles/tile-" + name), Bmp8(tiles[std::size_t(d)])) && ok;
    }
    // The two small sizes are made once and serve both the .ico and their PNGs, so these show the
    // same pixels.
    const IconPicture large = IconPictureOf(32), small = IconPictureOf(16);
    ok = Write(out.filePath("icon/tessimo.ico"), Ico4({large, small})) && ok;
    ok = WritePng(out.filePath("icon/tessimo-16.png"), IconPictureImage(small)) && ok;
    ok = WritePng(out.filePath("icon/tessimo-32.png"), IconPictureImage(large)) && ok;
    // From 48 pixels up the PNGs keep full colour and soft edges instead of 16 colours and a mask.
    for (int size : {48, 64, 128, 256}) {
        ok = WritePng(out.filePath(QString("icon/tessimo-%1.png").arg(size)), IconRender(size)) &&
             ok;
    }
    ok = Write(out.filePath("icon/tessimo.svg"), IconSvg()) && ok;
    ok = WritePng(out.filePath("icon/web-192.png"), IconRender(192)) && ok;
    ok = WritePng(out.filePath("icon/web-512.png"), IconRender(512)) && ok;
    ok = WritePng(out.filePath("icon/web-maskable-512.png"), MaskableWebIcon(512)) && ok;
    ok = WritePng(out.filePath("contact-sheet.png"), ContactSheet(portraits, tiles)) && ok;
    return ok ? 0 : 1;
}

} // namespace
} // namespace tessimo::generator

int main(int argc, char** argv) {
    // Has to happen before the application object, which picks its platform plugin on
    // construction; a value already set in the environment stands.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no display needed, only fonts
    }
    QGuiApplication app(argc, argv);
    // Exit code 2 marks wrong usage, apart from 1 for a failed run.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    return tessimo::generator::Run(QDir(QString::fromLocal8Bit(argv[1])));
}
