// The game played with the keyboard alone, on a real X server with real key
// events from xdotool (tests/x11_window.h): Alt+S, E starts a game, digits
// enter their tiles, Alt+O judges, Alt+N clears. The keypad's digits count as
// the main row's, and on a French AZERTY layout the shifted digits do. A
// digit does nothing in the splash view, in the open menu or help box, or
// with Alt, Ctrl or Meta held: the digit typed after it lands in slot 1.
// F1, Ctrl+N and Ctrl+Q choose their menu items.
#include "x11_keyboard.h"

namespace tessimo::testing {
namespace {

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

// F1 "Hilfe", Ctrl+N "Spiel -> Neu Starten", Ctrl+Q "Spiel -> Beenden",
// also from the open menu, which closes; none of them while the help box is
// open: Return then closes the one box, and the splash view is still there.
TEST_F(KeyboardAlone, F1CtrlNAndCtrlQChooseTheirMenuItems) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ASSERT_TRUE(Shows("splash", {1, kNoBox, kNoBox}));
    Keys("F1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return HelpShown(); }, kPatienceMs)) << "F1: no help box";
    Keys("F1 ctrl+n ctrl+q Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !HelpShown(); }, kPatienceMs)) << "a box stayed";
    ASSERT_TRUE(Shows("splash-after-help", {1, kNoBox, kNoBox}));

    Keys("ctrl+n");
    ASSERT_TRUE(Shows("started", {kBlank, kBlank, kBlank}));
    Keys("1 2");
    ASSERT_TRUE(Shows("typed", {1, 2, kBlank}));
    Keys("alt+s");
    ASSERT_TRUE(QTest::qWaitFor([&] { return PopupShown(); }, kPatienceMs)) << "no menu";
    Keys("ctrl+n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PopupShown(); }, kPatienceMs)) << "menu stayed";
    ASSERT_TRUE(Shows("started-from-menu", {kBlank, kBlank, kBlank}));

    Keys("alt+s");
    ASSERT_TRUE(QTest::qWaitFor([&] { return PopupShown(); }, kPatienceMs)) << "no menu";
    Keys("F1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return HelpShown(); }, kPatienceMs)) << "F1 in the menu";
    Keys("Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PopupShown(); }, kPatienceMs)) // nor the menu
        << "the box or the menu stayed";
    Keys("4");
    ASSERT_TRUE(Shows("after-help", {4, kBlank, kBlank}));
    Keys("ctrl+q");
    ExpectEndsWithStatus0();
}

// Ctrl+Q from the open menu; Ctrl+N and Ctrl+Q by the key's place where the
// layout types another script (Russian: Ctrl+т, Ctrl+й).
TEST_F(KeyboardAlone, CtrlQFromTheMenuAndByPlaceOnRussian) {
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    Keys("alt+s");
    ASSERT_TRUE(QTest::qWaitFor([&] { return PopupShown(); }, kPatienceMs)) << "no menu";
    Keys("ctrl+q");
    ExpectEndsWithStatus0();

    if (QStandardPaths::findExecutable("setxkbmap").isEmpty()) {
        GTEST_SKIP() << "setxkbmap is not installed (x11-xkb-utils)";
    }
    Run("setxkbmap", {"ru"});
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ASSERT_TRUE(Shows("splash", {1, kNoBox, kNoBox}));
    Keys("ctrl+57"); // т, where N is
    ASSERT_TRUE(Shows("started", {kBlank, kBlank, kBlank}));
    Keys("ctrl+24"); // й, where Q is
    ExpectEndsWithStatus0();
}

} // namespace
} // namespace tessimo::testing
