// The real window on a real X server (tests/x11_window.h): where it maps, its
// size hints, and what the slots and tiles show on a screenshot, pixel for
// pixel; clicks and keys come from xdotool.
#include "x11_window.h"

namespace {

using tessimo::testing::kPatienceMs;
using tessimo::testing::kScreenH;
using tessimo::testing::kScreenW;
using tessimo::testing::PixelMismatch;
using tessimo::testing::X11Window;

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

// One notice at a time: a loss after a win in the same game (a tile and
// "&Neu" open the slots again, the count starts again at 1) shows on the
// screen exactly what a loss alone shows where the notices stand.
TEST_F(X11Window, ALossAfterAWinShowsTheLossNoticeAlone) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    const QRect notices(At({116, 56}), QSize(209, 21)); // Label15 .. Label19, in pixels
    const auto tenWrong = [&] {
        for (int attempt = 0; attempt < 10; ++attempt) {
            ClickTile(9, 3);
            ClickOk();
        }
    };
    ChooseFromSpiel("e");
    tenWrong();
    const QImage lossAlone = Screenshot("loss-alone", {1}).copy(notices);

    ChooseFromSpiel("e");
    for (int digit : {4, 0, 7}) {
        ClickTile(digit);
    }
    ClickOk();
    const QImage win = Screenshot("win-notice", {1}).copy(notices);
    EXPECT_NE(PixelMismatch(win, lossAlone), "") << "the region shows neither notice";
    ClickTile(1);
    ClickNeu();
    QImage open;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !SlotMismatch(open = ScreenshotOnce("reopened"), 1, 1).empty(); },
        kPatienceMs))
        << "\"&Neu\" did not open the slots again";
    tenWrong();
    const QImage lossAfterWin = Screenshot("loss-after-win", {1}).copy(notices);
    EXPECT_EQ(PixelMismatch(lossAfterWin, lossAlone), "");
}

} // namespace
