// The real window on a real X server, for tests: the private Xvfb and session
// bus of every desktop test (tests/xsession.py), one per test; the game started
// as a program of its own, clicked and typed at by xdotool, and seen through
// screenshots. Nothing waits a fixed time: each step waits, within a generous
// limit, for what it should bring about (a menu shown or gone, the expected
// pixels on screen).
#pragma once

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

namespace tessimo::testing {

constexpr int kScreenW = 1024, kScreenH = 768;

// An xdotool --name pattern that matches the text alone.
inline QString Exactly(std::string_view text) {
    QString pattern = "^";
    for (const QChar c : literal::QText(text)) {
        if (QStringLiteral(".[]{}()*+?^$|\\").contains(c)) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "$";
}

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
        id_ = Run("xdotool",
                  {"search", "--sync", "--onlyvisible", "--name", Exactly(literal::kTitle)})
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
    void ClickOk() { ClickAt(literal::QPixels(literal::kCommand1Place).center()); }
    void ClickNeu() { ClickAt(literal::QPixels(literal::kCommand2Place).center()); }

    // Empty when the slot's inner area shows the digit's portrait exactly.
    std::string SlotMismatch(const QImage& shot, int slot, int digit) const {
        const QRect box = literal::QPixels(literal::kSlotPlaces.at(slot - 1));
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

} // namespace tessimo::testing
