// Form1 as it must be, written out by hand: every place in twips, every line,
// the fonts, the digit table and every text the window shows. The tests hold
// the game's own tables (model/layout.h, model/digits.h, model/texts.h), the
// window and the page to these literals; nothing here is computed from the
// game, so a wrong figure or word in a table shows as a difference.
// Plain C++: the browser tests' page_facts.cpp prints it too.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

namespace tessimo::literal {

// Twips from the top-left corner of the client area; 15 make one pixel.
struct Rect {
    int left, top, width, height;
};
struct Line {
    int number; // LineN
    int x1, y1, x2, y2;
};
enum class Font { Large, Small };

struct LabelFigure {
    int number; // LabelN
    Rect place;
    Font font;
    bool wraps;               // onto two lines, at spaces
    std::string_view caption; // at start-up
    bool shownAtStart;
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr Rect kClient{0, 0, 4935, 2895}; // 329 x 193 pixels

// Slot 1, 2, 3: the square all eleven boxes of the slot share.
inline constexpr std::array<Rect, 3> kSlotPlaces{{
    {60, 60, 1575, 1575},   // 4, 4, 105, 105
    {1680, 60, 1575, 1575}, // 112, 4, 105, 105
    {3300, 60, 1575, 1575}, // 220, 4, 105, 105
}};

// Image1 .. Image10, left to right.
inline constexpr std::array<Rect, 10> kTiles{{
    {60, 1740, 450, 450},
    {540, 1740, 450, 450},
    {1020, 1740, 450, 450},
    {1500, 1740, 450, 450},
    {1980, 1740, 450, 450},
    {2460, 1740, 450, 450},
    {2940, 1740, 450, 450},
    {3420, 1740, 450, 450},
    {3900, 1740, 450, 450},
    {4380, 1740, 450, 450}, // 292, 116, 30, 30
}};

inline constexpr Rect kCommand1Place{3480, 2520, 675, 315}; // "&OK": 232, 168, 45, 21
inline constexpr Rect kCommand2Place{4200, 2520, 675, 315}; // "&Neu": 280, 168, 45, 21

inline constexpr std::string_view kTitle = "Tessimo Version 1.0";
// Our own credits, each two lines in its label.
inline constexpr std::string_view kCreditProgrammer =
    "Programmiert von Team Tessimo, www.tessimo.example.org";
inline constexpr std::string_view kCreditCollaborator =
    "In Zusammenarbeit mit der Werkstatt Tessimo, werkstatt.example.org";
// Four spaces, then 1 .. 9 and 0 after runs of 8, 9, 8, 9, 9, 8, 9, 9, 9 spaces.
inline constexpr std::string_view kLegend = "    1"
                                            "        2"
                                            "         3"
                                            "        4"
                                            "         5"
                                            "         6"
                                            "        7"
                                            "         8"
                                            "         9"
                                            "         0";

// Every label with a place on the window; Label12 and Label13 have none.
inline constexpr std::array<LabelFigure, 13> kLabels{{
    {3, {1740, 180, 3135, 315}, Font::Large, false, "Tessimo Version 1.0", true},
    {4, {1740, 540, 3135, 435}, Font::Small, true, kCreditProgrammer, true},
    {15, {1740, 840, 735, 315}, Font::Large, false, "Du hast", false},
    {16, {2460, 840, 255, 315}, Font::Large, false, "0", false},
    {17, {2700, 840, 1995, 315}, Font::Large, false, "Versuch(e) gebraucht.", false},
    {18, {1740, 840, 1215, 315}, Font::Large, false, "Die Zahl war :", false},
    {19, {3000, 840, 375, 315}, Font::Large, false, "", false},
    {5, {1740, 1080, 3135, 435}, Font::Small, true, kCreditCollaborator, true},
    {6, {60, 2220, 4815, 195}, Font::Small, false, kLegend, true},
    {7, {60, 2580, 915, 255}, Font::Large, false, "Meldung :", true},
    {8, {1020, 2580, 1095, 255}, Font::Large, false, "", true},
    {1, {2220, 2580, 855, 255}, Font::Large, false, "Versuch :", true},
    {2, {3120, 2580, 255, 255}, Font::Large, false, "1", true},
}};
// The two labels that are never shown, and their start-up captions.
inline constexpr std::string_view kLabel12 = "Label12";
inline constexpr std::string_view kLabel13 = "Label13";

inline constexpr std::array<Line, 8> kLines{{
    {3, 0, 0, 4920, 0},          // top edge: (0, 0)-(328, 0)
    {6, 0, 0, 0, 2880},          // left edge: (0, 0)-(0, 192)
    {5, 4920, 0, 4920, 2880},    // right edge: (328, 0)-(328, 192)
    {7, 4920, 2880, 0, 2880},    // bottom edge: (328, 192)-(0, 192)
    {4, 0, 1680, 4920, 1680},    // under the slots: (0, 112)-(328, 112)
    {2, 0, 2460, 4920, 2460},    // top of the status bar: (0, 164)-(328, 164)
    {8, 2160, 2460, 2160, 2880}, // after the message line: (144, 164)-(144, 192)
    {9, 3420, 2460, 3420, 2880}, // before the buttons: (228, 164)-(228, 192)
}};

inline constexpr unsigned kCounterBackground = 0xC0C0C0; // Label2

// The digit table: each digit's picture boxes in slots 1, 2, 3 and its tile.
struct DigitRow {
    int digit, slot1, slot2, slot3, tile;
};
inline constexpr std::array<DigitRow, 10> kDigits{{
    {1, 1, 2, 3, 1},
    {2, 4, 5, 6, 2},
    {3, 7, 8, 9, 3},
    {4, 10, 11, 12, 4},
    {5, 13, 14, 15, 5},
    {6, 16, 17, 18, 6},
    {7, 19, 20, 21, 7},
    {8, 22, 23, 24, 8},
    {9, 25, 26, 27, 9},
    {0, 28, 29, 30, 10},
}};
inline constexpr std::array<int, 3> kBlankBoxes{31, 32, 33}; // slots 1, 2, 3

// Buttons and menus; "&" marks the access key.
inline constexpr std::string_view kOk = "&OK";
inline constexpr std::string_view kNeu = "&Neu";
inline constexpr std::string_view kMenuSpiel = "&Spiel";
inline constexpr std::string_view kMenuNeu = "N&eu Starten";
inline constexpr std::string_view kMenuSeparator = "-";
inline constexpr std::string_view kMenuEnde = "&Beenden";
inline constexpr std::string_view kMenuHilfe = "&Hilfe";

// The message line.
inline constexpr std::string_view kGreeting = "Und...los!!!";
inline constexpr std::string_view kSmaller = "kleiner!!!";
inline constexpr std::string_view kLarger = "größer!!!";
inline constexpr std::string_view kOver = "Vorbei...!!!";
inline constexpr std::string_view kRight = "Ja, richtig!!!";

// The help box.
inline constexpr std::string_view kHelpTitle = "Hilfe";
inline constexpr std::string_view kHelpText =
    "Um das Spiel zu starten klick auf Spiel - Neu Starten. "
    "Ein Zufallsgenerator würfelt ein Zahl, zwischen 0-999, aus. "
    "Deine Aufgabe ist es nun diese Zahl innerhalb von zehn Versuchen herauszufinden. "
    "Um die Sache etwas schwieriger zu machen wurden, statt Zahlen, Bilder verwendet. "
    "Der Zahlenwert steht unter jedem Bild. "
    "Hast Du Deine gewünschte Zahl (Bilderkette) eingegeben, drück einfach auf (OK). "
    "Hast Du eine oder mehrere falsche Bilder gewählt kannst Du, wenn Du auf (Neu) klickst, "
    "die Eingabe wiederholen. "
    "Unten Links werden die Meldungen, größer!!! oder kleiner!!!, angezeigt die Dir bei der "
    "Suche helfen. "
    "Viel Spaß...";

// What a screen reader is told besides the game's own texts: after a judged
// guess the attempt counter's name and number, "größer!!! Versuch 3"; after
// "&Neu"; as "&Spiel" opens.
inline constexpr std::string_view kJudgedExample = "größer!!! Versuch 3";
inline constexpr std::string_view kEntryCleared = "Eingabe gelöscht";
inline constexpr std::string_view kMenuOpened = "Spiel Menü";

// What each digit's portrait shows, by digit: the names of its tile and of a
// slot that shows it.
inline constexpr std::array<std::string_view, 10> kPortraitNames{
    "Königin",  "König", "Pirat",  "Koch",       "Astronaut",
    "Zauberer", "Clown", "Ritter", "Forscherin", "Cowboy",
};

// The same figures in client-area pixels at 96 dots per inch.
constexpr Rect Pixels(Rect t) {
    return {t.left / kTwipsPerPixel, t.top / kTwipsPerPixel, t.width / kTwipsPerPixel,
            t.height / kTwipsPerPixel};
}
constexpr Line Pixels(Line t) {
    return {t.number, t.x1 / kTwipsPerPixel, t.y1 / kTwipsPerPixel, t.x2 / kTwipsPerPixel,
            t.y2 / kTwipsPerPixel};
}

// A label's figure by its number; only the labels above have one.
inline const LabelFigure& LabelOf(int number) {
    for (const LabelFigure& label : kLabels) {
        if (label.number == number) {
            return label;
        }
    }
    throw std::out_of_range("no label with a place has this number");
}

} // namespace tessimo::literal
