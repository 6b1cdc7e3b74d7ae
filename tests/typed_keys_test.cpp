// What a typed character stands for in both editions: the tile of a decimal
// digit of any script (TileOfKey), and whether a letter key typing it counts
// by its place (OfAnotherScript). Code points written out by hand.
#include <gtest/gtest.h>

#include <optional>

#include "model/digits.h"
#include "model/letter_keys.h"

using namespace tessimo;

namespace {

struct DigitCase {
    char32_t typed;
    std::optional<int> tile; // Image1..Image10, or none
    const char* what;
};

constexpr DigitCase kDigitCases[] = {
    {U'0', 10, "DIGIT ZERO"},
    {U'1', 1, "DIGIT ONE"},
    {U'4', 4, "DIGIT FOUR"},
    {U'9', 9, "DIGIT NINE"},
    {U'/', std::nullopt, "SOLIDUS, before '0'"},
    {U':', std::nullopt, "COLON, after '9'"},
    {U'a', std::nullopt, "LATIN SMALL LETTER A"},
    {0, std::nullopt, "no character"},
    {0x0660, 10, "ARABIC-INDIC DIGIT ZERO"},
    {0x0661, 1, "ARABIC-INDIC DIGIT ONE"},
    {0x0663, 3, "ARABIC-INDIC DIGIT THREE"},
    {0x0669, 9, "ARABIC-INDIC DIGIT NINE"},
    {0x065F, std::nullopt, "ARABIC WAVY HAMZA BELOW, before the digits"},
    {0x066A, std::nullopt, "ARABIC PERCENT SIGN, after them"},
    {0x06F0, 10, "EXTENDED ARABIC-INDIC DIGIT ZERO"},
    {0x06F4, 4, "EXTENDED ARABIC-INDIC DIGIT FOUR"},
    {0x06F9, 9, "EXTENDED ARABIC-INDIC DIGIT NINE"},
    {0x0966, 10, "DEVANAGARI DIGIT ZERO"},
    {0x096F, 9, "DEVANAGARI DIGIT NINE"},
    {0x0E57, 7, "THAI DIGIT SEVEN"},
    {0x0F29, 9, "TIBETAN DIGIT NINE"},
    {0x0F2A, std::nullopt, "TIBETAN DIGIT HALF ONE (No)"},
    {0x1369, std::nullopt, "ETHIOPIC DIGIT ONE (No)"},
    {0x19DA, std::nullopt, "NEW TAI LUE THAM DIGIT ONE (No)"},
    {0xFF10, 10, "FULLWIDTH DIGIT ZERO"},
    {0xFF15, 5, "FULLWIDTH DIGIT FIVE"},
    {0xFF19, 9, "FULLWIDTH DIGIT NINE"},
    {0xFF1A, std::nullopt, "FULLWIDTH COLON"},
    {0x00B2, std::nullopt, "SUPERSCRIPT TWO (No)"},
    {0x00B9, std::nullopt, "SUPERSCRIPT ONE (No)"},
    {0x2074, std::nullopt, "SUPERSCRIPT FOUR (No)"},
    {0x2082, std::nullopt, "SUBSCRIPT TWO (No)"},
    {0x2460, std::nullopt, "CIRCLED DIGIT ONE (No)"},
    {0x2163, std::nullopt, "ROMAN NUMERAL FOUR (Nl)"},
    {0x3007, std::nullopt, "IDEOGRAPHIC NUMBER ZERO (Nl)"},
    {0x104A9, 9, "OSMANYA DIGIT NINE"},
    {0x1D7CE, 10, "MATHEMATICAL BOLD DIGIT ZERO"},
    {0x1D7D2, 4, "MATHEMATICAL BOLD DIGIT FOUR"},
    {0x1D7FF, 9, "MATHEMATICAL MONOSPACE DIGIT NINE"},
    {0x11F50, 10, "KAWI DIGIT ZERO (Unicode 15.0)"},
    {0x1E4F9, 9, "NAG MUNDARI DIGIT NINE (Unicode 15.0)"},
    {0x1FBF0, 10, "SEGMENTED DIGIT ZERO"},
    {0x1FBF9, 9, "SEGMENTED DIGIT NINE"},
    {0x1FBFA, std::nullopt, "after the segmented digits"},
    {0xE0031, std::nullopt, "TAG DIGIT ONE (Cf)"},
    {0x10FFFF, std::nullopt, "the last code point"},
    {0xFFFFFFFF, std::nullopt, "no code point at all"},
};

TEST(TileOfKey, EveryScriptsDecimalDigitsEnterTheirTileAndNothingElseDoes) {
    for (const DigitCase& c : kDigitCases) {
        EXPECT_EQ(TileOfKey(c.typed), c.tile)
            << std::hex << "U+" << unsigned(c.typed) << " " << c.what;
    }
    static_assert(TileOfKey(0x0661) == 1 && !TileOfKey(0x00B2));
}

struct ScriptCase {
    char32_t typed;
    bool another; // of a script other than Latin
    const char* what;
};

constexpr ScriptCase kScriptCases[] = {
    {U'a', false, "a"},
    {U'Z', false, "Z"},
    {U'.', false, "Dvorak's '.' where QWERTY has E"},
    {U';', false, ";"},
    {0, false, "no character"},
    {0x00E9, false, "é"},
    {0x00F8, false, "ø, macOS's Option+O"},
    {0x00DF, false, "ß"},
    {0x00FC, false, "ü, on Neo where QWERTY has Z"},
    {0x00D7, false, "×"},
    {0x011F, false, "ğ, on Turkish F where QWERTY has E"},
    {0x0131, false, "ı, dotless i"},
    {0x0250, false, "ɐ, IPA"},
    {0x1D00, false, "ᴀ, small capital A"},
    {0x1E9E, false, "ẞ, capital sharp s"},
    {0x20AC, false, "€, AltGr+E"},
    {0x2C65, false, "ⱥ, Latin Extended-C"},
    {0xA7B5, false, "ꞵ, Latin Extended-D"},
    {0xFB00, false, "ﬀ, a Latin ligature"},
    {0xFF21, false, "Ａ, fullwidth Latin"},
    {0xFEFF, false, "the byte order mark"},
    {0x036F, false, "the last combining mark before Greek"},
    {0x0370, true, "Greek's first"},
    {0x03BB, true, "λ"},
    {0x03C2, true, "ς, Greek's key where QWERTY has W"},
    {0x0423, true, "У"},
    {0x044B, true, "ы, Russian's key where QWERTY has S"},
    {0x0443, true, "у, where QWERTY has E"},
    {0x0531, true, "Ա, Armenian"},
    {0x05D3, true, "ד, Hebrew's key where QWERTY has S"},
    {0x05DD, true, "ם, where QWERTY has O"},
    {0x0633, true, "س, Arabic's key where QWERTY has S"},
    {0x0649, true, "ى, where QWERTY has N"},
    {0x0915, true, "क, Devanagari"},
    {0x0E01, true, "ก, Thai"},
    {0x10D0, true, "ა, Georgian"},
    {0x1F00, true, "ἀ, Greek Extended"},
    {0x2D30, true, "ⴰ, Tifinagh"},
    {0x30A2, true, "ア, katakana"},
    {0x3142, true, "ㅂ, Hangul"},
    {0xA640, true, "Ꙁ, Cyrillic Extended-B"},
    {0xAC00, true, "가, a Hangul syllable"},
    {0xFB2A, true, "שׁ, Hebrew presentation form"},
    {0xFEFB, true, "ﻻ, Arabic's key where QWERTY has B"},
    {0xFF71, true, "ｱ, halfwidth katakana"},
};

TEST(OfAnotherScript, OnlyTheLettersOfOtherScriptsCountByTheirPlace) {
    for (const ScriptCase& c : kScriptCases) {
        EXPECT_EQ(OfAnotherScript(c.typed), c.another)
            << std::hex << "U+" << unsigned(c.typed) << " " << c.what;
    }
}

} // namespace
