// Which picture box shows which digit in which slot, and which tile enters
// which digit. Digits 1..9 come first everywhere and 0 last: digit d in slot s
// is Picture(3*((d+9)%10)+s), slot s's blank box is Picture(30+s), tile k
// enters digit k%10.
#pragma once

#include <optional>

namespace tessimo {

inline constexpr int kSlotCount = 3;

// Lookup 1: the box among Picture1..Picture30 that shows digit (0..9) in slot (1..3).
constexpr int DigitPicture(int digit, int slot) {
    return 3 * ((digit + 9) % 10) + slot;
}

// Lookup 2: the blank box of a slot (1..3): Picture31, Picture32 or Picture33.
constexpr int BlankBox(int slot) {
    return 30 + slot;
}

// Lookup 3: the digit a tile (1..10) enters, and the tile of a digit (0..9).
constexpr int TileDigit(int tile) {
    return tile % 10;
}
constexpr int DigitTile(int digit) {
    return digit == 0 ? 10 : digit;
}

// The first code point, digit zero, of each run of ten decimal digits
// (general category Nd) in Unicode 15.1: ASCII, Arabic-Indic, Extended
// Arabic-Indic, Devanagari, ..., fullwidth, and the scripts beyond the BMP.
inline constexpr char32_t kDigitZeros[] = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,
    0xC66,   0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0,
};

// The tile that typing a character enters: the tile above that digit's
// numeral in the legend, whichever script the digit is written in ('1' and
// Arabic-Indic U+0661 -> Image1, '0' -> Image10); no tile for any other
// character. Both front ends take a typed character through it.
constexpr std::optional<int> TileOfKey(char32_t character) {
    for (const char32_t zero : kDigitZeros) {
        if (character >= zero && character - zero < 10) {
            return DigitTile(static_cast<int>(character - zero));
        }
    }
    return std::nullopt;
}

struct SlotDigit {
    int slot;
    int digit;
    constexpr bool operator==(const SlotDigit&) const = default;
};

// Lookup 4: the slot and digit of Picture1..Picture30. The blank boxes
// (31..33) and any other number show no digit and give no value.
constexpr std::optional<SlotDigit> PictureDigit(int picture) {
    if (picture < 1 || picture > 30) {
        return std::nullopt;
    }
    return SlotDigit{(picture - 1) % 3 + 1, ((picture - 1) / 3 + 1) % 10};
}

} // namespace tessimo
