// Where every control of Form1 sits, in twips from the top-left corner of the
// client area (below the menu bar), and how it looks: the one table that the
// desktop window and the web page both draw from. 15 twips make one pixel;
// every value here is a multiple of 15.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "model/form.h"

namespace tessimo::layout {

inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

// A rectangle in client-area pixels at 96 dots per inch.
struct Pixels {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Pixels&) const = default;
};

struct LineTwips {
    int number; // LineN
    int x1, y1, x2, y2;
};

enum class Font { Large, Small };

// A label of Form1: its number, its member of the Form, where it stands and
// in which font. The never-shown labels have no place.
struct LabelPlace {
    int number; // LabelN
    Label Form::*member;
    Twips rect;
    Font font;
    bool wraps = false; // the credits wrap at spaces onto two lines
};

inline constexpr Twips kClient{0, 0, 4935, 2895};

// Slot s (1..3): all eleven boxes of the slot share this square.
inline constexpr std::array<Twips, 3> kSlotPlaces{{
    {60, 60, 1575, 1575},
    {1680, 60, 1575, 1575},
    {3300, 60, 1575, 1575},
}};

// Every label, in the order they are made (later ones lie above earlier ones).
inline constexpr std::array<LabelPlace, 15> kLabels{{
    {3, &Form::Label3, {1740, 180, 3135, 315}, Font::Large},
    {4, &Form::Label4, {1740, 540, 3135, 435}, Font::Small, true},
    {15, &Form::Label15, {1740, 840, 735, 315}, Font::Large},
    {16, &Form::Label16, {2460, 840, 255, 315}, Font::Large},
    {17, &Form::Label17, {2700, 840, 1995, 315}, Font::Large},
    {18, &Form::Label18, {1740, 840, 1215, 315}, Font::Large},
    {19, &Form::Label19, {3000, 840, 375, 315}, Font::Large},
    {5, &Form::Label5, {1740, 1080, 3135, 435}, Font::Small, true},
    {6, &Form::Label6, {60, 2220, 4815, 195}, Font::Small},
    {7, &Form::Label7, {60, 2580, 915, 255}, Font::Large},
    {8, &Form::Label8, {1020, 2580, 1095, 255}, Font::Large},
    {1, &Form::Label1, {2220, 2580, 855, 255}, Font::Large},
    {2, &Form::Label2, {3120, 2580, 255, 255}, Font::Large},
    {12, &Form::Label12, {}, Font::Large}, // the hidden number
    {13, &Form::Label13, {}, Font::Large}, // the last guess text
}};

// The two buttons, "&OK" and "&Neu", in the large font.
inline constexpr Twips kCommand1Place{3480, 2520, 675, 315};
inline constexpr Twips kCommand2Place{4200, 2520, 675, 315};

inline constexpr std::array<LineTwips, 8> kLines{{
    {3, 0, 0, 4920, 0},
    {6, 0, 0, 0, 2880},
    {5, 4920, 0, 4920, 2880},
    {7, 4920, 2880, 0, 2880},
    {4, 0, 1680, 4920, 1680},
    {2, 0, 2460, 4920, 2460},
    {8, 2160, 2460, 2160, 2880},
    {9, 3420, 2460, 3420, 2880},
}};

// Label2, the attempt counter, stands on light grey, in black whatever the
// theme's text colour: 11.5:1 (a dark theme's white would read at 1.6:1).
inline constexpr unsigned kCounterBackground = 0xC0C0C0;
inline constexpr unsigned kCounterText = 0x000000;

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr Pixels Px(Twips t) {
    return {Px(t.left), Px(t.top), Px(t.width), Px(t.height)};
}

// Picture n (1..33) stands in slot ((n-1) mod 3)+1; Picture31..33 are slots 1..3.
constexpr int PictureSlot(int n) {
    return n > 30 ? n - 30 : (n - 1) % 3 + 1;
}
constexpr Twips PicturePlace(int n) {
    return kSlotPlaces[static_cast<std::size_t>(PictureSlot(n) - 1)];
}
// Image1 .. Image10, left to right: 450 twips square, 480 apart.
constexpr Twips TilePlace(int k) {
    return {60 + 480 * (k - 1), 1740, 450, 450};
}

// Where the control numbered `number` stands in a table of numbered entries
// (kLabels, kLines); every label and line Form1 has is in its table.
template <class Table> constexpr std::size_t IndexOf(const Table& table, int number) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].number == number) {
            return i;
        }
    }
    assert(false && "Form1 has no such control");
    return 0;
}
constexpr std::size_t LabelIndex(int number) {
    return IndexOf(kLabels, number);
}
constexpr const LabelPlace& LabelOf(int number) {
    return kLabels[LabelIndex(number)];
}

} // namespace tessimo::layout
