// The real window on a real X server: the private Xvfb and session bus of
// every desktop test (tests/xsession.py), one per test. Where it maps, its size hints, and what the
// slots and tiles show on a screenshot, pixel for pixel; clicks and keys come from xdotool. Nothing
// waits a fixed time: each step waits, within a generous limit, for what it
// should bring about (a menu shown or gone, the expected pixels on screen).
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "literal_qt.h"
#include "pixel_diff.h"

namespace {

namespace literal = tessimo::literal;

constexpr int kScreenW = 1024, kScreenH = 768;
// How long a step may take on a slow, busy machine before the test gives up.
constexpr int kPatienceMs = 30000;

class X11Window : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "dbus-daemon", "xdotool", "xwininfo", "xprop", "import"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed (tools/setup installs it)";
            }
        }
        ASSERT_TRUE(shots_.isValid());
        // xsession.py prints the session's variables, an empty line, and keeps
        // the servers until its stdin closes.
        session_.start(TESSIMO_PYTHON,
                       {TESSIMO_XSESSION, QString("%1x%2x24").arg(kScreenW).arg(kScreenH)});
        env_ = QProcessEnvironment::systemEnvironment();
        env_.remove("WAYLAND_DISPLAY");
        env_.insert("QT_QPA_PLATFORM", "xcb");
        const QDeadlineTimer deadline(kPatienceMs);
        for (;;) {
            while (!session_.canReadLine()) {
                ASSERT_TRUE(session_.waitForReadyRead(int(deadline.remainingTime())))
                    << "no X session: " << session_.readAllStandardError().toStdString();
            }
            const QString line = QString::fromLocal8Bit(session_.readLine()).trimmed();
            if (line.isEmpty()) {
                break;
            }
            const qsizetype is = line.indexOf('=');
            env_.insert(line.left(is), line.mid(is + 1));
        }
        ASSERT_TRUE(env_.contains("DISPLAY"));
    }

    void TearDown() override {
        if (game_.state() != QProcess::NotRunning) {
            game_.kill();
            game_.waitForFinished();
        }
        if (session_.state() != QProcess::NotRunning) {
            session_.closeWriteChannel(); // the session stops its servers
            if (!session_.waitForFinished(kPatienceMs)) {
                session_.terminate();
                session_.waitForFinished();
            }
        }
    }

    QString Run(const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(kPatienceMs)) << program.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString()
                                   << ": " << p.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    void Xdo(const QString& args) { Run("xdotool", args.split(' ')); }

    // The game's mapped windows besides Form1: its open menu, if any.
    bool PopupShown() {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start("xdotool", {"search", "--onlyvisible", "--classname", class_});
        p.waitForFinished(kPatienceMs);
        const QStringList ids =
            QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return std::any_of(ids.begin(), ids.end(), [&](const QString& id) { return id != id_; });
    }
    // Alt+S opens "&Spiel"; `key` chooses an item, and the menu is gone again
    // before the next click, which it would otherwise swallow.
    void ChooseFromSpiel(const char* key) {
        Xdo("key alt+s");
        ASSERT_TRUE(QTest::qWaitFor([&] { return PopupShown(); }, kPatienceMs))
            << "\"&Spiel\" did not open";
        Xdo(QString("key ") + key);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !PopupShown() || game_.state() == QProcess::NotRunning; }, kPatienceMs))
            << "\"&Spiel\" did not close";
    }

    // Where the game's window lies on the screen, from xwininfo.
    QRect WindowGeometry() {
        const QString info = Run("xwininfo", {"-id", id_});
        const auto field = [&](const char* name) {
            const auto m = QRegularExpression(QString(name) + ":\\s+(-?\\d+)").match(info);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                     field("Height"));
    }

    // Starts the game and waits for its window; geometry from xwininfo.
    void Start(const QString& program, const QStringList& args = {}) {
        game_.setProcessEnvironment(env_);
        class_ = QFileInfo(program).fileName(); // Qt's WM_CLASS instance name
        game_.start(program, args);
        ASSERT_TRUE(game_.waitForStarted());
        id_ =
            Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Tessimo Version 1.0$"})
                .split('\n')
                .first();
        ASSERT_FALSE(id_.isEmpty());
        window_ = WindowGeometry();
        client_ =
            QPoint(window_.x(), window_.bottom() + 1 - 193); // the client area ends the window
        Run("xdotool", {"windowfocus", "--sync", id_});
    }

    QImage ScreenshotOnce(const char* name) {
        const QString file = QDir(shots_.path()).filePath(QString(name) + ".png");
        Run("import", {"-window", "root", file});
        if (const QString keep = qEnvironmentVariable("TESSIMO_SHOT_DIR"); !keep.isEmpty()) {
            QFile::copy(file, QDir(keep).filePath(QString("shot-%1.png").arg(name)));
        }
        QImage shot(file);
        EXPECT_FALSE(shot.isNull());
        return shot.convertToFormat(QImage::Format_RGB32);
    }
    // A screenshot once the slots show `digits` (slot 1 first) and the tiles
    // are drawn, or the last one taken when the patience runs out.
    QImage Screenshot(const char* name, std::initializer_list<int> digits) {
        QImage shot;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                shot = ScreenshotOnce(name);
                int slot = 1;
                for (int digit : digits) {
                    if (!SlotMismatch(shot, slot++, digit).empty()) {
                        return false;
                    }
                }
                return TilesMismatch(shot).empty();
            },
            kPatienceMs));
        return shot;
    }

    // Screen point of a client-area pixel.
    QPoint At(QPoint client) const { return client_ + client; }
    void ClickAt(QPoint client, int times = 1) {
        const QPoint p = At(client);
        Xdo(QString("mousemove %1 %2 click --repeat %3 --delay 40 1")
                .arg(p.x())
                .arg(p.y())
                .arg(times));
    }
    // Where the player clicks: the places written out in literal_form.h.
    void ClickTile(int digit, int times = 1) {
        for (const auto& row : literal::kDigits) {
            if (row.digit == digit) {
                ClickAt(literal::QPixels(literal::kTiles.at(row.tile - 1)).center(), times);
            }
        }
    }
    void ClickOk() { ClickAt(literal::QPixels(literal::kCommand1).center()); }

    // Empty when the slot's inner area shows the digit's portrait exactly.
    std::string SlotMismatch(const QImage& shot, int slot, int digit) const {
        const QRect box = literal::QPixels(literal::kSlots.at(slot - 1));
        const QImage expected =
            tessimo::assets::Portrait(digit).convertToFormat(QImage::Format_RGB32);
        const QImage seen = shot.copy(QRect(At(box.topLeft() + QPoint(2, 2)), expected.size()));
        return tessimo::testing::PixelMismatch(seen, expected);
    }
    std::string TilesMismatch(const QImage& shot) const {
        for (const auto& row : literal::kDigits) {
            const int k = row.tile;
            const QImage expected =
                tessimo::assets::Tile(row.digit).convertToFormat(QImage::Format_RGB32);
            const QRect tile = literal::QPixels(literal::kTiles.at(k - 1));
            const QImage seen = shot.copy(QRect(At(tile.topLeft()), tile.size()));
            if (const std::string m = tessimo::testing::PixelMismatch(seen, expected); !m.empty()) {
                return "tile " + std::to_string(k) + ": " + m;
            }
        }
        return "";
    }
    void ExpectSlot(const QImage& shot, int slot, int digit) {
        EXPECT_EQ(SlotMismatch(shot, slot, digit), "")
            << "slot " << slot << " should show digit " << digit;
    }
    void ExpectTiles(const QImage& shot) { EXPECT_EQ(TilesMismatch(shot), ""); }
    void ExpectEndsWithStatus0() {
        ASSERT_TRUE(game_.waitForFinished(kPatienceMs)) << "the game did not end";
        EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game_.exitCode(), 0);
    }

    QTemporaryDir shots_;
    QProcess session_, game_;
    QProcessEnvironment env_;
    QString id_;
    QString class_;
    QRect window_;
    QPoint client_;
};

TEST_F(X11Window, MapsCentredWithFixedSizeHints) {
    Start(TESSIMO_GAME);
    const auto centred = [&] {
        window_ = WindowGeometry();
        return window_.width() == 329 && window_.height() > 193 + 10 &&
               std::abs(window_.center().x() - (kScreenW - 1) / 2) <= 1 &&
               std::abs(window_.center().y() - (kScreenH - 1) / 2) <= 1;
    };
    static_cast<void>(QTest::qWaitFor(centred, kPatienceMs)); // the checks below tell what is off
    EXPECT_EQ(window_.width(), 329);
    const int bar = window_.height() - 193;
    EXPECT_GT(bar, 10) << "no room for the menu bar";
    EXPECT_LE(std::abs(window_.center().x() - (kScreenW - 1) / 2), 1);
    EXPECT_LE(std::abs(window_.center().y() - (kScreenH - 1) / 2), 1);

    const QString hints = Run("xprop", {"-id", id_, "WM_NORMAL_HINTS"});
    const auto size = [&](const char* which) {
        const auto m = QRegularExpression(QString(which) + " size: (\\d+) by (\\d+)").match(hints);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    };
    EXPECT_EQ(size("minimum"), window_.size()) << hints.toStdString();
    EXPECT_EQ(size("maximum"), window_.size()) << hints.toStdString();
}

TEST_F(X11Window, OffersNeitherMinimiseNorMaximise) {
    Start(TESSIMO_GAME);
    // Motif hints: the window manager offers neither minimise (8) nor maximise (16).
    const QString motif = Run("xprop", {"-id", id_, "_MOTIF_WM_HINTS"});
    const auto m = QRegularExpression("= 0x(\\w+), 0x(\\w+), 0x(\\w+)").match(motif);
    ASSERT_TRUE(m.hasMatch()) << motif.toStdString();
    EXPECT_EQ(m.captured(2).toUInt(nullptr, 16) & (8u | 16u), 0u) << motif.toStdString();
    // Decorations: no minimise (32) and no maximise (64) box.
    EXPECT_EQ(m.captured(3).toUInt(nullptr, 16) & (32u | 64u), 0u) << motif.toStdString();
}

// The client area is the window's bottom 193 rows: the edge lines are there,
// around the splash picture and the tiles.
TEST_F(X11Window, ShowsTheSplashViewInsideItsEdgeLines) {
    Start(TESSIMO_GAME);
    const QImage shot = Screenshot("splash", {1});
    const QRgb ink = shot.pixel(At({0, 0}));
    EXPECT_LT(qGray(ink), 64);
    for (QPoint p : {QPoint(328, 0), QPoint(0, 192), QPoint(328, 192), QPoint(164, 112)}) {
        EXPECT_EQ(shot.pixel(At(p)), ink) << p.x() << "," << p.y();
    }
    ExpectSlot(shot, 1, 1); // the splash picture
    ExpectTiles(shot);
}

TEST_F(X11Window, BeendenEndsWithStatus0) {
    Start(TESSIMO_GAME);
    ChooseFromSpiel("b"); // "&Beenden"
    ExpectEndsWithStatus0();
}

TEST_F(X11Window, TilesFillTheSlotsWithTheirPortraits) {
    Start(TESSIMO_GAME);
    ChooseFromSpiel("e"); // "N&eu Starten"
    ClickTile(4);
    const QImage one = Screenshot("one-digit", {4});
    ExpectSlot(one, 1, 4);
    ClickTile(0, 2); // a fast double click enters the digit twice
    const QImage play = Screenshot("play", {4, 0, 0});
    ExpectSlot(play, 1, 4);
    ExpectSlot(play, 2, 0);
    ExpectSlot(play, 3, 0);
    ExpectTiles(play);
    ChooseFromSpiel("b");
    ExpectEndsWithStatus0();
}

TEST_F(X11Window, AWinEndsInTheSplashPicture) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ChooseFromSpiel("e");
    for (int digit : {4, 0, 7}) {
        ClickTile(digit);
    }
    ClickOk();
    const QImage won = Screenshot("win", {1});
    ExpectSlot(won, 1, 1);
    ExpectTiles(won);
}

TEST_F(X11Window, ALossEndsInTheSplashPicture) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ChooseFromSpiel("e");
    for (int attempt = 0; attempt < 10; ++attempt) {
        for (int i = 0; i < 3; ++i) {
            ClickTile(9);
        }
        ClickOk();
    }
    const QImage lost = Screenshot("loss", {1});
    ExpectSlot(lost, 1, 1);
    ExpectTiles(lost);
}

} // namespace
