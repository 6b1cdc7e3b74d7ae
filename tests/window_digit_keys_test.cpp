// Digits typed on the keyboard, on the offscreen platform: each enters the
// tile above its numeral in the legend, exactly as a click on that tile
// would, whichever control has the focus. The keys go in through the window
// system's interface, so that Qt routes them as it routes a real key: to the
// focused widget, to an open menu, or nowhere while the help box is open.
#include <QMessageBox>
#include <QTimer>

#include "literal_form.h"
#include "play.h"
#include "window_fixture.h"

namespace tessimo::testing {
namespace {

class DigitKeys : public WindowTest {
  protected:
    // One key pressed and released: its key code, the text it produces, the
    // modifiers held; a repeating key as the keyboard sends it when held down.
    void Type(Qt::Key key, const QString& text, Qt::KeyboardModifiers held = {},
              bool repeat = false) {
        QWindow* target = QApplication::activePopupWidget() != nullptr
                              ? QApplication::activePopupWidget()->windowHandle()
                              : window.windowHandle();
        QTest::simulateEvent(target, true, key, held, text, repeat);
        QTest::simulateEvent(target, false, key, held, text, repeat);
    }
    void TypeDigits(std::string_view digits) {
        for (char d : digits) {
            Type(Qt::Key(Qt::Key_0 + (d - '0')), QString(QChar(d)));
        }
    }
    // The Form is the one a game that hides `hidden` reaches by these clicks alone.
    void ExpectAsIfClicked(int hidden, std::string_view clicks) {
        const Form clicked = Game(hidden, clicks);
        EXPECT_TRUE(window.Model() == clicked) << Differences(window.Model(), clicked);
        ExpectScreenIsModel();
    }
};

// Each digit key enters its own tile: 1..9, and 0 the rightmost, Image10.
TEST_F(DigitKeys, EveryDigitEntersTheTileAboveItsNumeral) {
    NewGame(407);
    std::string clicks;
    for (char d : std::string_view("1234567890")) {
        TypeDigits(std::string(1, d));
        clicks += d;
        ExpectAsIfClicked(407, clicks);
        if (clicks.size() % 3 == 0) {
            Play("N");
            clicks += 'N';
        }
    }
}

// The focus on "&OK", on a picture box, on "&Neu" or on none: a digit goes
// to the tile all the same.
TEST_F(DigitKeys, EnterTheirTileWhicheverControlHasTheFocus) {
    NewGame(407);
    c().Picture(BlankBox(1))->setFocus();
    TypeDigits("4");
    c().command2->setFocus();
    TypeDigits("0");
    QApplication::focusWidget()->clearFocus();
    TypeDigits("7");
    c().command1->setFocus();
    TypeDigits("1"); // finds no open slot, as the click does
    ExpectAsIfClicked(407, "4071");
    Play("o");
    EXPECT_EQ(window.Model().Label8.Caption, literal::kRight);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    const char* text; // what the key produces, UTF-8
    Qt::KeyboardModifiers held;
    bool repeat;
    bool enters4; // whether the tile of 4 is entered
};
void PrintTo(const KeyCase& k, std::ostream* out) {
    *out << k.name;
}

class TypedKey : public DigitKeys, public ::testing::WithParamInterface<KeyCase> {};

// It is the character a key produces that counts, with Shift (AZERTY's
// digits) and on the keypad; Ctrl, Alt or Meta held, or a key held down and
// repeating, enter nothing.
TEST_P(TypedKey, EntersTheTileOfItsCharacterOrNothing) {
    const KeyCase& k = GetParam();
    NewGame(407);
    Type(k.key, QString::fromUtf8(k.text), k.held, k.repeat);
    ExpectAsIfClicked(407, k.enters4 ? "4" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Window, TypedKey,
    ::testing::Values(
        KeyCase{"MainRow", Qt::Key_4, "4", {}, false, true},
        KeyCase{"ShiftedAsOnAzerty", Qt::Key_4, "4", Qt::ShiftModifier, false, true},
        KeyCase{"Keypad", Qt::Key_4, "4", Qt::KeypadModifier, false, true},
        KeyCase{"AzertyUnshifted", Qt::Key_Apostrophe, "'", {}, false, false},
        // the Arabic layout's digits (its key code is Qt's Key_4)
        KeyCase{"ArabicIndic", Qt::Key_4, "\u0664", {}, false, true},
        KeyCase{"ExtendedArabicIndic", Qt::Key_4, "\u06F4", {}, false, true},
        KeyCase{"Fullwidth", Qt::Key_4, "\uFF14", {}, false, true},
        KeyCase{"BeyondTheBmp", Qt::Key_4, "\U0001D7D2", {}, false, true},
        KeyCase{"SuperscriptFourIsNoDigit", Qt::Key_4, "\u2074", {}, false, false},
        KeyCase{"ArabicIndicWithAlt", Qt::Key_4, "\u0664", Qt::AltModifier, false, false},
        // a key code that names the key's place, not what it types
        KeyCase{"CodeSaysFourTextDoesNot", Qt::Key_4, "'", {}, false, false},
        KeyCase{"KeypadWithoutNumLock", Qt::Key_Left, "", Qt::KeypadModifier, false, false},
        KeyCase{"Letter", Qt::Key_A, "a", {}, false, false},
        KeyCase{"Ctrl", Qt::Key_4, "4", Qt::ControlModifier, false, false},
        KeyCase{"Alt", Qt::Key_4, "4", Qt::AltModifier, false, false},
        KeyCase{"Meta", Qt::Key_4, "4", Qt::MetaModifier, false, false},
        KeyCase{"HeldDownAndRepeating", Qt::Key_4, "4", {}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// TileOfKey against Qt's own Unicode tables: every decimal digit Qt 6.4 knows
// (Unicode 14.0) is one, of its value, and nothing else is; the code points
// Qt does not know yet are the literal cases of typed_keys_test.
TEST(TypedDigits, AreTheDecimalDigitsOfQtsUnicodeTables) {
    int digits = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::unicodeVersion(c) == QChar::Unicode_Unassigned) {
            continue;
        }
        const bool decimal = QChar::category(c) == QChar::Number_DecimalDigit;
        const std::optional<int> tile =
            decimal ? std::optional<int>(DigitTile(QChar::digitValue(c))) : std::nullopt;
        ASSERT_EQ(TileOfKey(c), tile) << std::hex << "U+" << unsigned(c);
        digits += decimal;
    }
    EXPECT_EQ(digits, 660); // 66 runs of ten
}

// Disabled tiles take no typed digit: the splash view, after a win, after a loss.
TEST_F(DigitKeys, DoNothingWhileTheTilesAreDisabled) {
    TypeDigits("1234567890");
    EXPECT_TRUE(window.Model() == Form{}) << Differences(window.Model(), Form{});
    NewGame(407);
    TypeDigits("123");
    Play("O");
    std::string lost = "123O";
    for (int attempt = 2; attempt <= 10; ++attempt) {
        TypeDigits("999");
        Play("o");
        lost += " 999O";
    }
    ExpectAsIfClicked(407, lost);
    TypeDigits("1234567890");
    ExpectAsIfClicked(407, lost);
}

// While "&Spiel" is open the keys are the menu's, and while the help box is
// open, the box's: a digit enters nothing, and the next one after them
// enters slot 1.
TEST_F(DigitKeys, DoNothingWhileTheMenuOrTheHelpBoxIsOpen) {
    NewGame(407);
    Alt(Qt::Key_S);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c().spiel->menu()));
    TypeDigits("4");
    Type(Qt::Key_Escape, "\x1b");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c().spiel->menu()->isVisible(); }));
    ExpectAsIfClicked(407, "");

    QTimer typist; // inside the box's own loop
    typist.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            typist.stop();
            TypeDigits("4"); // to Form1, which the box blocks
            QTest::keyClick(box->windowHandle(), Qt::Key_4);
            box->button(QMessageBox::Ok)->click();
        }
    });
    typist.start(0);
    Alt(Qt::Key_H);
    ExpectAsIfClicked(407, "");
    TypeDigits("7");
    ExpectAsIfClicked(407, "7");
}

} // namespace
} // namespace tessimo::testing
