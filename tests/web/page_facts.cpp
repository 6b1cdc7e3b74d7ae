// Prints what the page must show, as JSON, from the game's own tables: every
// control's place in client-area pixels and font, the tiles' digits and
// portrait names, and the help box's title and text. The browser tests read
// it, so they hold the page to the same tables as the window.
#include <cstdio>
#include <string>

#include "model/digits.h"
#include "model/layout.h"
#include "model/texts.h"
#include "rules/procedures.h"

using namespace tessimo;

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string Rect(layout::Pixels p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.width) +
           ", " + std::to_string(p.height) + "]";
}

} // namespace

int main() {
    std::string out = "{\n\"client\": " + Rect(layout::Px(layout::kClient)) + ",\n\"labels\": {";
    const char* sep = "";
    for (const layout::LabelPlace& place : layout::kLabels) {
        out += sep;
        out += "\n  \"" + std::to_string(place.number) +
               "\": {\"rect\": " + Rect(layout::Px(place.rect)) +
               ", \"font\": " + (place.font == layout::Font::Large ? "\"large\"" : "\"small\"") +
               ", \"wraps\": " + (place.wraps ? "true" : "false") + "}";
        sep = ",";
    }
    out += "},\n\"pictures\": {";
    sep = "";
    for (int n = 1; n <= kPictureCount; ++n) {
        const auto digit = PictureDigit(n);
        out += sep;
        out += "\n  \"" + std::to_string(n) +
               "\": {\"rect\": " + Rect(layout::Px(layout::PicturePlace(n))) +
               ", \"slot\": " + std::to_string(layout::PictureSlot(n)) +
               ", \"digit\": " + (digit ? std::to_string(digit->digit) : "null") + "}";
        sep = ",";
    }
    out += "},\n\"tiles\": {";
    sep = "";
    for (int k = 1; k <= kImageCount; ++k) {
        out += sep;
        out += "\n  \"" + std::to_string(k) +
               "\": {\"rect\": " + Rect(layout::Px(layout::TilePlace(k))) +
               ", \"digit\": " + std::to_string(TileDigit(k)) + ", \"name\": " +
               Quoted(texts::kPortraitNames[static_cast<std::size_t>(TileDigit(k))]) + "}";
        sep = ",";
    }
    out += "},\n\"commands\": {\"1\": " + Rect(layout::Px(layout::kCommand1)) +
           ", \"2\": " + Rect(layout::Px(layout::kCommand2)) + "},\n\"lines\": {";
    sep = "";
    for (const layout::LineTwips& line : layout::kLines) {
        out += sep;
        out += "\n  \"" + std::to_string(line.number) + "\": [" +
               std::to_string(layout::Px(line.x1)) + ", " + std::to_string(layout::Px(line.y1)) +
               ", " + std::to_string(layout::Px(line.x2)) + ", " +
               std::to_string(layout::Px(line.y2)) + "]";
        sep = ",";
    }
    out += "},\n\"portraitNames\": [";
    sep = "";
    for (std::string_view name : texts::kPortraitNames) {
        out += sep + Quoted(name);
        sep = ", ";
    }
    out += "],\n\"helpTitle\": " + Quoted(texts::kHelpTitle) +
           ",\n\"helpText\": " + Quoted(texts::kHelpText) + "\n}\n";
    std::fputs(out.c_str(), stdout);
}
