// Writes the page's window at build time, as a static page generator would:
// the markup of the start-up Form (the splash view, marked busy until the game
// is in; the labels hidden at start-up left out, the hidden number among
// them), every element's place as a style rule by id, and the page's
// sentences, from the layout, texts and speech tables. The running game finds
// these elements by id and brings them to the Form, which at start-up changes
// nothing. Prints JSON for the page assembler (make_page.py says what it reads).
// Built with the page's compiler and run under node.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/digits.h"
#include "model/speech.h"
#include "model/texts.h"
#include "web/page.h"
#include "web/tools/json.h"

namespace {

using namespace tessimo;
using namespace tessimo::web;

std::string Place(std::string_view selector, layout::Pixels p, std::string_view more = {}) {
    return std::string(selector) + "{left:" + std::to_string(p.x) +
           "px;top:" + std::to_string(p.y) + "px;width:" + std::to_string(p.width) +
           "px;height:" + std::to_string(p.height) + "px" + std::string(more) + "}\n";
}

// 0xC0C0C0 -> "#C0C0C0".
std::string CssColour(unsigned rgb) {
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += "0123456789ABCDEF"[rgb >> shift & 0xF];
    }
    return text;
}

// A thin line from (x1, y1) to (x2, y2), both end pixels drawn.
layout::Pixels LineRect(const layout::LineTwips& line) {
    const int x = layout::Px(std::min(line.x1, line.x2));
    const int y = layout::Px(std::min(line.y1, line.y2));
    return {x, y, layout::Px(std::abs(line.x2 - line.x1)) + 1,
            layout::Px(std::abs(line.y2 - line.y1)) + 1};
}

// A menu entry: reached by its access key, not by Tab.
Tag MenuItemTag(std::string_view tag, std::string_view id, std::string_view cls,
                const MenuItem& item, bool onBar) {
    Tag entry(tag, id, cls);
    if (id == id::kSpiel) {
        entry.Set("aria-haspopup", "menu").Set("aria-expanded", "false");
    }
    entry.Set("role", "menuitem").Set("tabindex", "-1");
    entry.Set("aria-keyshortcuts", KeyShortcut(item.Caption, onBar));
    return entry.Flag("disabled", !item.Enabled).Flag("hidden", !item.Visible);
}

// "&Spiel" and its menu are a disclosure of the browser's own (details), which
// opens with no script: a click on it is taken from the first frame on.
std::string MenuBar(const Form& form) {
    const std::string menu =
        Tag("div", id::kMenu, "menu")
            .Set("role", "menu")
            .Set("aria-labelledby", id::kSpiel)
            .With(MenuItemTag("button", id::kNeu, "menu-item", form.Neu, false)
                      .With(CaptionMarkup(form.Neu.Caption)) +
                  Tag("div", id::kLine1, "menu-separator")
                      .Set("role", "separator")
                      .Flag("hidden", !form.Line1.Visible)
                      .With() +
                  MenuItemTag("button", id::kEnde, "menu-item", form.Ende, false)
                      .With(CaptionMarkup(form.Ende.Caption)));
    const std::string spiel = MenuItemTag("summary", id::kSpiel, "menubar-item", form.Spiel, true)
                                  .With(CaptionMarkup(form.Spiel.Caption));
    return Tag("div", id::kMenuBar, "menubar")
        .Set("role", "menubar")
        .With(Tag("details", id::kSpielGroup, "menubar-group").With(spiel + menu) +
              MenuItemTag("button", id::kHilfe, "menubar-item", form.Hilfe, true)
                  .With(CaptionMarkup(form.Hilfe.Caption)));
}

std::string Command(std::string_view id, const CommandButton& button) {
    return Tag("button", id, "command large")
        .Set("aria-keyshortcuts", KeyShortcut(button.Caption, true))
        .Flag("disabled", !button.Enabled)
        .Flag("hidden", !button.Visible)
        .With(CaptionMarkup(button.Caption));
}

// What comes later in the document lies above, and Tab follows the document:
// lines, labels, "&OK", the boxes by number, "&Neu", the tile row.
std::string Client(const Form& form) {
    std::string out;
    for (const layout::LineTwips& line : layout::kLines) {
        out += Tag("div", LineId(line.number), "line")
                   .Flag("hidden", !form.Line(line.number).Visible)
                   .With();
    }
    std::string labels;
    for (const layout::LabelPlace& place : layout::kLabels) {
        if ((form.*place.member).Visible) {
            labels += LabelMarkup(place, (form.*place.member).Caption);
        }
    }
    out += Tag("div", id::kLabels, "labels").With(labels);
    // "&OK", the boxes and "&Neu" in a row of controls, as the tiles are: a
    // screen reader hands the keys to the game whenever one has the focus.
    std::string entry = Command(id::kCommand1, form.Command1);
    for (int n = 1; n <= kPictureCount; ++n) {
        const auto digit = PictureDigit(n);
        entry += Tag("div", PictureId(n),
                     digit ? "picture portrait-" + std::to_string(digit->digit) : "picture")
                     .Set("role", "img")
                     .Set("tabindex", "0") // holds the focus, reacts to no key
                     .Flag("hidden", !form.Picture(n).Visible)
                     .Set("aria-label", PictureName(form, n))
                     .Set("aria-description", PictureDescription(form, n))
                     .With();
    }
    entry += Command(id::kCommand2, form.Command2);
    out += Tag("div", id::kEntry, "entry")
               .Set("role", "toolbar")
               .Set("aria-label", texts::kEntryRowName)
               .With(entry);
    std::string tiles;
    for (int k = 1; k <= kImageCount; ++k) {
        tiles += Tag("button", TileId(k), "tile tile-" + std::to_string(TileDigit(k)))
                     .Set("aria-label", TileName(k))
                     .Set("aria-description", TileDescription(k))
                     .Set("tabindex", k == 1 ? "0" : "-1") // the row's one Tab stop
                     .Flag("disabled", !form.Image(k).Enabled)
                     .Flag("hidden", !form.Image(k).Visible)
                     .With();
    }
    out += Tag("div", id::kTiles, "tiles")
               .Set("role", "toolbar")
               .Set("aria-label", texts::kTileRowName)
               .With(tiles);
    return Tag("div", id::kClient, "client").With(out);
}

// Every element's place, the labels' not yet shown included; the legend's
// numerals each centred under the tile it names; the counter's colours.
std::string Style() {
    std::string out = Place("#" + std::string(id::kClient), layout::Px(layout::kClient));
    for (const layout::LineTwips& line : layout::kLines) {
        out += Place("#" + LineId(line.number), LineRect(line));
    }
    for (const layout::LabelPlace& place : layout::kLabels) {
        out += Place("#" + LabelId(place.number), layout::Px(place.rect),
                     place.member == &Form::Label2
                         ? ";background:" + CssColour(layout::kCounterBackground) +
                               ";color:" + CssColour(layout::kCounterText)
                         : "");
    }
    const std::string legend = Form().Label6.Caption;
    const int left = layout::Px(layout::LabelOf(6).rect.left);
    int numeral = 0;
    for (const char c : legend) {
        if (const std::optional<int> tile = TileOfKey(static_cast<unsigned char>(c))) {
            const layout::Pixels under = layout::Px(layout::TilePlace(*tile));
            out += "#Label6>:nth-child(" + std::to_string(++numeral) +
                   "){left:" + std::to_string(under.x + under.width / 2 - left) + "px}\n";
        }
    }
    out += Place("#" + std::string(id::kCommand1), layout::Px(layout::kCommand1Place));
    out += Place("#" + std::string(id::kCommand2), layout::Px(layout::kCommand2Place));
    for (int n = 1; n <= kPictureCount; ++n) {
        out += Place("#" + PictureId(n), layout::Px(layout::PicturePlace(n)));
    }
    for (int k = 1; k <= kImageCount; ++k) {
        out += Place("#" + TileId(k), layout::Px(layout::TilePlace(k)));
    }
    return out;
}

} // namespace

int main() {
    const Form form; // the start-up state
    // One application to a screen reader, which then hands every key to the
    // game; what it is to hear after an event comes from the status line.
    const std::string markup =
        Tag("div", id::kWindow, "window")
            .Set("role", "application")
            .Set("aria-label", form.Caption)
            .Set("aria-busy", "true")
            .With(MenuBar(form) + Client(form) +
                  Tag("div", id::kAnnouncements, "announcements").Set("role", "status").With());
    const std::pair<const char*, const char*> sentences[] = {
        {"needsScript", texts::kNeedsScript},
        {"appName", texts::kAppName},
        {"appDescription", texts::kAppDescription},
        {"licencesTitle", texts::kLicencesTitle},
        {"licencesIntro", texts::kLicencesIntro},
        {"licenceOfGame", texts::kLicenceOfGame},
        {"licenceOfFont", texts::kLicenceOfFont},
        {"licenceOfEmscripten", texts::kLicenceOfEmscripten},
        {"licenceOfMusl", texts::kLicenceOfMusl},
        {"licenceOfLlvm", texts::kLicenceOfLlvm},
        {"sourceLink", texts::kSourceLink},
    };
    std::string out = "{\"title\": " + Json(form.Caption) + ",\n\"markup\": " + Json(markup) +
                      ",\n\"style\": " + Json(Style()) + ",\n\"texts\": {";
    const char* sep = "";
    for (const auto& [key, text] : sentences) {
        out += sep;
        out += "\n  " + Json(key) + ": " + Json(text);
        sep = ",";
    }
    out += "}}\n";
    std::fputs(out.c_str(), stdout);
}
