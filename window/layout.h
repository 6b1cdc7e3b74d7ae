// Where every control of Form1 sits, in twips from the top-left corner of the
// client area (below the menu bar). 15 twips make one pixel; every value here
// is a multiple of 15, converted once by Px().
#pragma once

#include <QLine>
#include <QRect>
#include <array>

namespace tessimo::layout {

inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

struct LineTwips {
    int number; // LineN
    int x1, y1, x2, y2;
};

enum class Font { Large, Small };

struct LabelPlace {
    int number; // LabelN
    Twips rect; // empty for the labels that are never shown
    Font font;
};

inline constexpr Twips kClient{0, 0, 4935, 2895};

// Slot s (1..3): all eleven boxes of the slot share this square.
inline constexpr std::array<Twips, 3> kSlots{{
    {60, 60, 1575, 1575},
    {1680, 60, 1575, 1575},
    {3300, 60, 1575, 1575},
}};

// Image1 .. Image10, left to right.
inline constexpr std::array<Twips, 10> kTiles{{
    {60, 1740, 450, 450},
    {540, 1740, 450, 450},
    {1020, 1740, 450, 450},
    {1500, 1740, 450, 450},
    {1980, 1740, 450, 450},
    {2460, 1740, 450, 450},
    {2940, 1740, 450, 450},
    {3420, 1740, 450, 450},
    {3900, 1740, 450, 450},
    {4380, 1740, 450, 450},
}};

inline constexpr std::array<LabelPlace, 15> kLabels{{
    {3, {1740, 180, 3135, 315}, Font::Large},
    {4, {1740, 540, 3135, 435}, Font::Small},
    {15, {1740, 840, 735, 315}, Font::Large},
    {16, {2460, 840, 255, 315}, Font::Large},
    {17, {2700, 840, 1995, 315}, Font::Large},
    {18, {1740, 840, 1215, 315}, Font::Large},
    {19, {3000, 840, 375, 315}, Font::Large},
    {5, {1740, 1080, 3135, 435}, Font::Small},
    {6, {60, 2220, 4815, 195}, Font::Small},
    {7, {60, 2580, 915, 255}, Font::Large},
    {8, {1020, 2580, 1095, 255}, Font::Large},
    {1, {2220, 2580, 855, 255}, Font::Large},
    {2, {3120, 2580, 255, 255}, Font::Large},
    {12, {}, Font::Large}, // the hidden number
    {13, {}, Font::Large}, // the last guess text
}};

inline constexpr Twips kCommand1{3480, 2520, 675, 315};
inline constexpr Twips kCommand2{4200, 2520, 675, 315};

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

// Label2, the attempt counter, stands on light grey.
inline constexpr unsigned kCounterBackground = 0xC0C0C0;

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr QRect Px(Twips t) {
    return {Px(t.left), Px(t.top), Px(t.width), Px(t.height)};
}
constexpr QLine Px(LineTwips l) {
    return {Px(l.x1), Px(l.y1), Px(l.x2), Px(l.y2)};
}

// Picture n (1..33) stands in slot ((n-1) mod 3)+1; Picture31..33 are slots 1..3.
constexpr int PictureSlot(int n) {
    return n > 30 ? n - 30 : (n - 1) % 3 + 1;
}
constexpr Twips PicturePlace(int n) {
    return kSlots[static_cast<std::size_t>(PictureSlot(n) - 1)];
}
constexpr Twips TilePlace(int k) {
    return kTiles[static_cast<std::size_t>(k - 1)];
}

constexpr bool WholePixels(Twips t) {
    return t.left % kTwipsPerPixel == 0 && t.top % kTwipsPerPixel == 0 &&
           t.width % kTwipsPerPixel == 0 && t.height % kTwipsPerPixel == 0;
}
static_assert(WholePixels(kClient) && WholePixels(kCommand1) && WholePixels(kCommand2));
static_assert([] {
    for (const auto& t : kSlots) {
        if (!WholePixels(t)) {
            return false;
        }
    }
    for (const auto& t : kTiles) {
        if (!WholePixels(t)) {
            return false;
        }
    }
    for (const auto& l : kLabels) {
        if (!WholePixels(l.rect)) {
            return false;
        }
    }
    for (const auto& l : kLines) {
        if (!WholePixels(Twips{l.x1, l.y1, l.x2, l.y2})) {
            return false;
        }
    }
    return true;
}());
// The k-th tile from the left stands at 60 + 480*(k-1).
static_assert([] {
    for (int k = 1; k <= 10; ++k) {
        if (TilePlace(k).left != 60 + 480 * (k - 1)) {
            return false;
        }
    }
    return true;
}());

} // namespace tessimo::layout
