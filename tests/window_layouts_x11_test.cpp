// A short game by keys under six X keyboard layouts (setxkbmap), with real
// key events on the keys of the X server's keymap (xdotool's key numbers, the
// keys' places): the access keys go by the Latin letter a key types (US,
// Dvorak, Neo), and by the key's place on a US keyboard where the layout types
// no Latin letter (Russian, Hebrew, Arabic); the Arabic layout's own digits
// enter their tiles. On Dvorak and Neo the keys at QWERTY's S, E, O, N, H, B
// type other letters, and do nothing.
#include "x11_keyboard.h"

namespace tessimo::testing {
namespace {

// X key numbers: the letter rows start at 24 (Q), 38 (A) and 52 (Z) on a US
// keyboard, the digits 1..0 are 10..19. Each layout's keys are written out as
// it types them (`setxkbmap -print` and its symbols files).
struct Layout {
    const char* name;
    QStringList setxkbmap;
    // The keys that type, or stand for, S, E, O, N, H and B.
    const char *s, *e, *o, *n, *h, *b;
    // Keys that must do nothing: with Alt while "12" is entered (the letters
    // at QWERTY's S, H, N, E there), with Alt while "123" is (at QWERTY's O),
    // and in the open "Spiel" menu (at QWERTY's E and B).
    const char *entryDecoys, *fullDecoys, *menuDecoys;
};
void PrintTo(const Layout& l, std::ostream* out) {
    *out << l.name;
}

const Layout kLayouts[] = {
    {"us", {"us"}, "39", "26", "32", "57", "43", "56", "", "", ""},
    // Dvorak: 47 s, 40 e, 39 o, 46 n, 44 h, 57 b; QWERTY's H, N, E, B type d, b, '.', x; O r.
    {"dvorak",
     {"-layout", "us", "-variant", "dvorak"},
     "47",
     "40",
     "39",
     "46",
     "44",
     "57",
     "alt+43 alt+57 alt+26 alt+56",
     "alt+32",
     "26 56 39"},
    // Neo: 43 s, 41 e, 42 o, 44 n, 30 h, 57 b; QWERTY's S, N, E type i, b, l; O f; B z.
    {"neo",
     {"-layout", "de", "-variant", "neo"},
     "43",
     "41",
     "42",
     "44",
     "30",
     "57",
     "alt+39 alt+57 alt+26",
     "alt+32",
     "26 56"},
    // Russian ы у щ т р и, Hebrew ד ק ם מ י נ, Arabic س ث خ ى ا ﻻ at QWERTY's S E O N H B.
    {"ru", {"ru"}, "39", "26", "32", "57", "43", "56", "", "", ""},
    {"il", {"il"}, "39", "26", "32", "57", "43", "56", "", "", ""},
    // The digits variant types ١٢٣٤٥٦٧٨٩٠ (U+0661..0669, U+0660) on the digit row.
    {"ara",
     {"-layout", "ara", "-variant", "digits"},
     "39",
     "26",
     "32",
     "57",
     "43",
     "56",
     "",
     "",
     ""},
};

class UnderLayout : public KeyboardAlone, public ::testing::WithParamInterface<Layout> {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("setxkbmap").isEmpty()) {
            GTEST_SKIP() << "setxkbmap is not installed (x11-xkb-utils)";
        }
        KeyboardAlone::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        Run("setxkbmap", GetParam().setxkbmap);
        const QString query = Run("setxkbmap", {"-query"});
        ASSERT_TRUE(query.contains(GetParam().setxkbmap.size() == 1 ? GetParam().setxkbmap[0]
                                                                    : GetParam().setxkbmap[3]))
            << query.toStdString();
    }
    static QString Alt(const char* key) { return QString("alt+") + key; }
    // Alt+H opens the help box, Return closes it.
    void OpenAndCloseHelp(const char* h) {
        Keys(Alt(h));
        ASSERT_TRUE(QTest::qWaitFor([&] { return HelpShown(); }, kPatienceMs)) << "no help box";
        Keys("Return");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !HelpShown(); }, kPatienceMs)) << "box stayed";
    }
    // Waits until the open menu has come (`open`) or gone.
    void MenuShown(bool open, const char* what) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return PopupShown() == open || game_.state() == QProcess::NotRunning; },
            kPatienceMs))
            << what;
        ASSERT_EQ(game_.state(), QProcess::Running) << what << ": the game ended";
    }
};

TEST_P(UnderLayout, PlaysByKeysAndTheOtherLettersDoNothing) {
    const Layout& l = GetParam();
    Start(TESSIMO_SCRIPTED_GAME, {"407"});
    ASSERT_TRUE(Shows("splash", {1, kNoBox, kNoBox}));

    Keys(Alt(l.s));
    ASSERT_NO_FATAL_FAILURE(MenuShown(true, "Alt+S opens \"Spiel\""));
    if (*l.menuDecoys != '\0') {
        Keys(l.menuDecoys);
        Keys("Escape");
        ASSERT_NO_FATAL_FAILURE(MenuShown(false, "Escape closes \"Spiel\""));
        ASSERT_TRUE(Shows("menu-decoys", {1, kNoBox, kNoBox})); // no new game, and the game runs
        Keys(Alt(l.s));
        ASSERT_NO_FATAL_FAILURE(MenuShown(true, "Alt+S opens \"Spiel\" again"));
    }
    Keys(l.e);
    ASSERT_NO_FATAL_FAILURE(MenuShown(false, "E chooses \"Neu Starten\""));
    ASSERT_TRUE(Shows("started", {kBlank, kBlank, kBlank}));

    Keys("10 11"); // 1 2, or ١ ٢
    ASSERT_TRUE(Shows("12", {1, 2, kBlank}));
    Keys(QString(l.entryDecoys) + " 12"); // then 3: no menu, box or "&Neu" came between
    ASSERT_TRUE(Shows("123", {1, 2, 3}));
    if (*l.fullDecoys != '\0') {
        Keys(l.fullDecoys);                             // "&OK" would bring back the blank boxes
        ASSERT_NO_FATAL_FAILURE(OpenAndCloseHelp(l.h)); // after the decoys
        ASSERT_TRUE(Shows("123-after-decoys", {1, 2, 3}));
    }
    Keys(Alt(l.o));
    ASSERT_TRUE(Shows("judged", {kBlank, kBlank, kBlank}));
    Keys("13 14");
    ASSERT_TRUE(Shows("45", {4, 5, kBlank}));
    Keys(Alt(l.n));
    ASSERT_TRUE(Shows("cleared", {kBlank, kBlank, kBlank}));

    ASSERT_NO_FATAL_FAILURE(OpenAndCloseHelp(l.h));
    Keys("13 19 16"); // 4 0 7, or ٤ ٠ ٧
    ASSERT_TRUE(Shows("407", {4, 0, 7}));
    Keys(Alt(l.o));
    ASSERT_TRUE(Shows("won", {1, kNoBox, kNoBox}));

    Keys(Alt(l.s));
    ASSERT_NO_FATAL_FAILURE(MenuShown(true, "Alt+S opens \"Spiel\" after the win"));
    Keys(l.b); // "&Beenden"
    ExpectEndsWithStatus0();
}

INSTANTIATE_TEST_SUITE_P(X11, UnderLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessimo::testing
