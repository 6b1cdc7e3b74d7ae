// The game played with the keyboard alone, on a real X server with real key
// events from xdotool (tests/x11_window.h): Alt+S, E starts a game, digits
// enter their tiles, Alt+O judges, Alt+N clears. The keypad's digits count as
// the main row's, and on a French AZERTY layout the shifted digits do. A
// digit does nothing in the splash view, in the open menu or help box, or
// with Alt, Ctrl or Meta held: the digit typed after it lands in slot 1.
#include <array>

#include "x11_window.h"

namespace tessimo::testing {
namespace {

class KeyboardAlone : public X11Window {
  protected:
    void Keys(const QString& keys) { Xdo("key --delay 20 " + keys); }

    static constexpr int kBlank = -1; // a blank box
    static constexpr int kNoBox = -2; // no box at all: the title and notices show there

    // Whether the slot shows `what`: a digit's portrait, a blank box (one
    // colour inside its frame), or neither.
    bool SlotShows(const QImage& shot, int slot, int what) const {
        if (what >= 0) {
            return SlotMismatch(shot, slot, what).empty();
        }
        const QRect inner = literal::QPixels(literal::kSlotPlaces.at(slot - 1))
                                .adjusted(2, 2, -2, -2)
                                .translated(client_);
        const QImage seen = shot.copy(inner);
        bool uniform = true;
        for (int y = 0; y < seen.height() && uniform; ++y) {
            for (int x = 0; x < seen.width() && uniform; ++x) {
                uniform = seen.pixel(x, y) == seen.pixel(0, 0);
            }
        }
        if (what == kBlank) {
            return uniform;
        }
        for (int digit = 0; digit <= 9; ++digit) {
            if (SlotMismatch(shot, slot, digit).empty()) {
                return false;
            }
        }
        return !uniform;
    }
    // A screenshot once the three slots show what `want` says, slot 1 first.
    QImage Slots(const char* name, std::array<int, 3> want) {
        QImage shot;
        const bool shown = QTest::qWaitFor(
            [&] {
                shot = ScreenshotOnce(name);
                for (int slot = 1; slot <= 3; ++slot) {
                    if (!SlotShows(shot, slot, want[slot - 1])) {
                        return false;
                    }
                }
                return TilesMismatch(shot).empty();
            },
            kPatienceMs);
        EXPECT_TRUE(shown) << name << ": the slots should show " << want[0] << ", " << want[1]
                           << ", " << want[2] << " (-1 blank, -2 no box)";
        return shot;
    }

    bool HelpShown() {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start("xdotool", {"search", "--onlyvisible", "--name", Exactly(literal::kHelpTitle)});
        p.waitForFinished(kPatienceMs);
        return !p.readAllStandardOutput().trimmed().isEmpty();
    }
    // Alt+H, `keys` typed at the help box, Return to close it.
    void TypeAtTheHelpBox(const QString& keys) {
        Keys("alt+h");
        ASSERT_TRUE(QTest::qWaitFor([&] { return HelpShown(); }, kPatienceMs)) << "no help box";
        Keys(keys);
        Keys("Return");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !HelpShown(); }, kPatienceMs))
            << "the help box stayed";
    }
    QImage Client(const QImage& shot) const { return shot.copy(QRect(client_, QSize(329, 193))); }
};

// Hides 407: a wrong entry cleared with Alt+N, then 4, 0, 7 and Alt+O. The
// title picture alone after one attempt is the win (a wrong one brings back
// the blank boxes).
TEST_F(KeyboardAlone, WinsAGame) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ChooseFromSpiel("e"); // Alt+S, E
    Slots("started", {kBlank, kBlank, kBlank});
    Keys("1 2");
    Slots("typed", {1, 2, kBlank});
    Keys("alt+n");
    Slots("cleared", {kBlank, kBlank, kBlank});
    Keys("4 0 7");
    Slots("entered", {4, 0, 7});
    Keys("alt+o");
    Slots("won", {1, kNoBox, kNoBox});
}

// Ten wrong attempts typed on the keypad, with Num Lock on: the game is lost.
TEST_F(KeyboardAlone, LosesAGameOnTheKeypad) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ChooseFromSpiel("e");
    Keys("KP_9 KP_8 KP_0");
    Slots("keypad", {9, 8, 0});
    Keys("alt+o");
    Slots("judged", {kBlank, kBlank, kBlank});
    for (int attempt = 2; attempt <= 10; ++attempt) {
        Keys("KP_9 KP_9 KP_9 alt+o");
    }
    Slots("lost", {1, kNoBox, kNoBox});
    Keys("1 KP_2"); // the tiles are disabled again
    ChooseFromSpiel("e");
    Keys("KP_5");
    Slots("after", {5, kBlank, kBlank});
}

TEST_F(KeyboardAlone, DigitsDoNothingInTheSplashViewMenuHelpBoxOrWithModifiers) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    const QImage splash = Slots("splash", {1, kNoBox, kNoBox});
    Keys("4 KP_4");
    TypeAtTheHelpBox("5"); // the help box is open after the digits were handled
    const QImage after = Slots("splash-after", {1, kNoBox, kNoBox});
    EXPECT_TRUE(Client(after) == Client(splash))
        << "the splash view changed: " << PixelMismatch(Client(after), Client(splash));

    ChooseFromSpiel("e");
    Slots("started", {kBlank, kBlank, kBlank});
    Keys("alt+4 ctrl+4 super+4 ctrl+KP_4");
    Keys("alt+s");
    ASSERT_TRUE(QTest::qWaitFor([&] { return PopupShown(); }, kPatienceMs)) << "no menu";
    Keys("4 KP_4");
    Keys("Escape");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PopupShown(); }, kPatienceMs)) << "menu stayed";
    TypeAtTheHelpBox("4 KP_4");
    Keys("5");
    Slots("play", {5, kBlank, kBlank});
}

// On a French AZERTY keyboard the digits need Shift; the unshifted keys of
// the digit row (é, ', ( where 2, 4, 5 are) type no digit.
TEST_F(KeyboardAlone, TakesTheCharacterNotTheKeyOnAzerty) {
    if (QStandardPaths::findExecutable("setxkbmap").isEmpty()) {
        GTEST_SKIP() << "setxkbmap is not installed (x11-xkb-utils)";
    }
    Run("setxkbmap", {"fr"});
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ChooseFromSpiel("e");
    Slots("started", {kBlank, kBlank, kBlank});
    Keys("eacute apostrophe parenleft");
    Keys("4 0 7"); // xdotool holds Shift for each, as a French typist does
    Slots("entered", {4, 0, 7});
    Keys("alt+o");
    Slots("won", {1, kNoBox, kNoBox});
}

} // namespace
} // namespace tessimo::testing
