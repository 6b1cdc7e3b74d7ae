// Prints what the page must show, as JSON, from the figures and texts written
// out by hand in tests/literal_form.h (never from the game's own tables):
// every control's place in client-area pixels and font, the tiles' digits and
// portrait names, the help box's title and text, and the captions and
// messages (under "texts"). The browser tests read
// it, so they hold the page to the same literals as the window.
#include <cstdio>
#include <string>

#include "tests/literal_form.h"
#include "web/tools/json.h"

using namespace tessimo;

namespace {

// Takes a rectangle in twips, converts it with literal::Pixels and returns a JSON array in the
// order left, top, width, height.
std::string Rect(literal::Rect twips) {
    const literal::Rect p = literal::Pixels(twips);
    return "[" + std::to_string(p.left) + ", " + std::to_string(p.top) + ", " +
           std::to_string(p.width) + ", " + std::to_string(p.height) + "]";
}

// Picture n's slot (1..3) and digit (none for a blank box), from the digit table.
struct SlotAndDigit {
    int slot;
    // Ready JSON text, pasted into the output without quotes: a number such as 7 or the bare word
    // null.
    std::string digit;
};
// Looks through the digit rows first, where the column that holds n gives the slot, and then
// through the blank boxes. A number in neither gives slot 0, which main turns into an index far
// out of range, so the checked at() stops the run instead of printing a wrong place.
SlotAndDigit PictureOf(int n) {
    for (const literal::DigitRow& row : literal::kDigits) {
        const int pictures[] = {row.slot1, row.slot2, row.slot3};
        for (int slot = 1; slot <= 3; ++slot) {
            if (pictures[slot - 1] == n) {
                return {slot, std::to_string(row.digit)};
            }
        }
    }
    for (int slot = 1; slot <= 3; ++slot) {
        // Slots count from 1 but the table from 0: a match at index 2 is the blank box of slot 3.
        if (literal::kBlankBoxes.at(static_cast<std::size_t>(slot - 1)) == n) {
            return {slot, "null"};
        }
    }
    return {0, "null"};
}

// The digit that tile k enters, or -1 if no row names the tile; main's checked at() on the
// portrait names then fails.
int TileDigit(int k) {
    for (const literal::DigitRow& row : literal::kDigits) {
        if (row.tile == k) {
            return row.digit;
        }
    }
    return -1;
}

} // namespace

int main() {
    std::string out = "{\n\"client\": " + Rect(literal::kClient) + ",\n\"labels\": {";
    const char* sep = "";
    for (const literal::LabelFigure& label : literal::kLabels) {
        out += sep;
        out += "\n  \"" + std::to_string(label.number) + "\": {\"rect\": " + Rect(label.place) +
               ", \"font\": " + (label.font == literal::Font::Large ? "\"large\"" : "\"small\"") +
               ", \"wraps\": " + (label.wraps ? "true" : "false") + "}";
        sep = ",";
    }
    for (int hidden : {12, 13}) { // never shown: no place
        out += ",\n  \"" + std::to_string(hidden) +
               "\": {\"rect\": [0, 0, 0, 0], \"font\": \"large\", \"wraps\": false}";
    }
    out += "},\n\"pictures\": {";
    sep = "";
    for (int n = 1; n <= 33; ++n) {
        const SlotAndDigit picture = PictureOf(n);
        out += sep;
        out += "\n  \"" + std::to_string(n) + "\": {\"rect\": " +
               Rect(literal::kSlotPlaces.at(static_cast<std::size_t>(picture.slot - 1))) +
               ", \"slot\": " + std::to_string(picture.slot) + ", \"digit\": " + picture.digit +
               "}";
        sep = ",";
    }
    out += "},\n\"tiles\": {";
    sep = "";
    for (int k = 1; k <= 10; ++k) {
        const int digit = TileDigit(k);
        out += sep;
        out += "\n  \"" + std::to_string(k) +
               "\": {\"rect\": " + Rect(literal::kTiles.at(static_cast<std::size_t>(k - 1))) +
               ", \"digit\": " + std::to_string(digit) + ", \"name\": " +
               web::Json(literal::kPortraitNames.at(static_cast<std::size_t>(digit))) + "}";
        sep = ",";
    }
    out += "},\n\"commands\": {\"1\": " + Rect(literal::kCommand1Place) +
           ", \"2\": " + Rect(literal::kCommand2Place) + "},\n\"lines\": {";
    sep = "";
    for (const literal::Line& twips : literal::kLines) {
        const literal::Line line = literal::Pixels(twips);
        out += sep;
        out += "\n  \"" + std::to_string(line.number) + "\": [" + std::to_string(line.x1) + ", " +
               std::to_string(line.y1) + ", " + std::to_string(line.x2) + ", " +
               std::to_string(line.y2) + "]";
        sep = ",";
    }
    out += "},\n\"portraitNames\": [";
    sep = "";
    for (std::string_view name : literal::kPortraitNames) {
        out += sep + web::Json(name);
        sep = ", ";
    }
    out += "],\n\"helpTitle\": " + web::Json(literal::kHelpTitle) +
           ",\n\"helpText\": " + web::Json(literal::kHelpText) +
           ",\n\"texts\": {\"title\": " + web::Json(literal::kTitle) + ", \"labels\": {";
    sep = "";
    for (const literal::LabelFigure& label : literal::kLabels) {
        out += sep;
        out += "\n  \"" + std::to_string(label.number) + "\": " + web::Json(label.caption);
        sep = ",";
    }
    out += "},\n\"shownAtStart\": [";
    sep = "";
    for (const literal::LabelFigure& label : literal::kLabels) {
        if (label.shownAtStart) {
            out += sep + std::to_string(label.number);
            sep = ", ";
        }
    }
    out += "],\n\"captions\": {\"Command1\": " + web::Json(literal::kOk) +
           ", \"Command2\": " + web::Json(literal::kNeu) +
           ", \"Spiel\": " + web::Json(literal::kMenuSpiel) +
           ", \"Neu\": " + web::Json(literal::kMenuNeu) +
           ", \"Ende\": " + web::Json(literal::kMenuEnde) +
           ", \"Hilfe\": " + web::Json(literal::kMenuHilfe) +
           "},\n\"messages\": {\"greeting\": " + web::Json(literal::kGreeting) +
           ", \"smaller\": " + web::Json(literal::kSmaller) +
           ", \"larger\": " + web::Json(literal::kLarger) +
           ", \"over\": " + web::Json(literal::kOver) +
           ", \"right\": " + web::Json(literal::kRight) + "}}\n}\n";
    std::fputs(out.c_str(), stdout);
}
