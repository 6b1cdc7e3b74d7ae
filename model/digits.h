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

// The tile that typing a character enters: the tile above that numeral in the
// legend, '1'..'9' -> Image1..Image9 and '0' -> Image10; no tile for any other
// character. Both front ends take a typed digit through it.
constexpr std::optional<int> TileOfKey(char32_t character) {
    if (character < U'0' || character > U'9') {
        return std::nullopt;
    }
    return DigitTile(static_cast<int>(character - U'0'));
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
