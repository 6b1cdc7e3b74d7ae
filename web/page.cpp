#include "web/page.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/digits.h"
#include "model/speech.h"
#include "model/texts.h"

namespace tessimo::web {

namespace {

std::string Name(const char* kind, int number) {
    return kind + std::to_string(number);
}

// A thin line from (x1, y1) to (x2, y2), both end pixels drawn.
layout::Pixels LineRect(const layout::LineTwips& line) {
    const int x = layout::Px(std::min(line.x1, line.x2));
    const int y = layout::Px(std::min(line.y1, line.y2));
    return {x, y, layout::Px(std::abs(line.x2 - line.x1)) + 1,
            layout::Px(std::abs(line.y2 - line.y1)) + 1};
}

void BuildMenus(Page& page) {
    val bar = Make("div", page.window, "MenuBar", "menubar");
    SetAttribute(bar, "role", "menubar");
    page.disclosure = Make("details", bar, "SpielGroup", "menubar-group");
    page.spiel = Make("summary", page.disclosure, "Spiel", "menubar-item");
    SetAttribute(page.spiel, "aria-haspopup", "menu");
    SetAttribute(page.spiel, "aria-expanded", "false");
    page.menu = Make("div", page.disclosure, "SpielMenu", "menu");
    SetAttribute(page.menu, "role", "menu");
    SetAttribute(page.menu, "aria-labelledby", "Spiel");
    page.hilfe = Make("button", bar, "Hilfe", "menubar-item");
    page.neu = Make("button", page.menu, "Neu", "menu-item");
    page.line1 = Make("div", page.menu, "Line1", "menu-separator");
    SetAttribute(page.line1, "role", "separator");
    page.ende = Make("button", page.menu, "Ende", "menu-item");
    for (val* item : {&page.spiel, &page.hilfe, &page.neu, &page.ende}) {
        SetAttribute(*item, "role", "menuitem");
        item->set("tabIndex", -1); // reached by the access keys, not by Tab
    }
}

void BuildLabels(Page& page) {
    page.labels = Make("div", page.client, "", "labels");
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const layout::LabelPlace& place = layout::kLabels[i];
        // Not appended: a label enters the document when it is first shown.
        std::string cls = place.font == layout::Font::Large ? "label large" : "label small";
        if (place.wraps) {
            cls += " wraps";
        }
        val label = Element("div", Name("Label", place.number), cls);
        Place(label, layout::Px(place.rect));
        page.label.push_back(label);
    }
    // The message line is read out when it changes; the counter is named.
    val message = page.LabelElement(8);
    SetAttribute(message, "role", "status");
    SetAttribute(message, "aria-label", texts::kMessageName);
    SetAttribute(message, "aria-atomic", "true");
    val counter = page.LabelElement(2);
    counter["style"].set("background", CssColour(layout::kCounterBackground));
    counter["style"].set("color", CssColour(layout::kCounterText));
    SetAttribute(counter, "role", "status");
    SetAttribute(counter, "aria-live", "off");
    SetAttribute(counter, "aria-label", texts::kCounterName);
}

void BuildTiles(Page& page) {
    val row = Make("div", page.client, "Tiles", "tiles");
    SetAttribute(row, "role", "toolbar");
    SetAttribute(row, "aria-label", texts::kTileRowName);
    for (int k = 1; k <= kImageCount; ++k) {
        const int digit = TileDigit(k);
        val tile =
            Make("button", row, Name("Image", k), ("tile tile-" + std::to_string(digit)).c_str());
        Place(tile, layout::Px(layout::TilePlace(k)));
        SetAttribute(tile, "aria-label", TileName(k));
        SetAttribute(tile, "aria-description", TileDescription(k));
        tile.set("tabIndex", k == 1 ? 0 : -1);
        page.tiles.push_back(tile);
    }
}

void BuildPictures(Page& page) {
    for (int n = 1; n <= kPictureCount; ++n) {
        const auto digit = PictureDigit(n);
        const std::string cls =
            digit ? "picture portrait-" + std::to_string(digit->digit) : "picture";
        val box = Make("div", page.client, Name("Picture", n), cls.c_str());
        Place(box, layout::Px(layout::PicturePlace(n)));
        SetAttribute(box, "role", "img"); // named by sync.cpp, as the Form stands
        box.set("tabIndex", 0);           // holds the focus, reacts to no key
        HideAtFirst(box);
        page.pictures.push_back(box);
    }
}

val MakeCommand(Page& page, layout::Twips place, const char* name) {
    val button = Make("button", page.client, name, "command large");
    Place(button, layout::Px(place));
    return button;
}

} // namespace

Page BuildPage() {
    Page page;
    val body = Document()["body"];
    page.window = Make("div", body, "Form1", "window");
    BuildMenus(page);
    page.client = Make("div", page.window, "Form1Client", "client");
    Place(page.client, layout::Px(layout::kClient));
    for (std::size_t i = 0; i < layout::kLines.size(); ++i) {
        val line = Make("div", page.client, Name("Line", layout::kLines[i].number), "line");
        Place(line, LineRect(layout::kLines[i]));
        page.lines.push_back(line);
    }
    // What comes later in the document lies above, and Tab follows the
    // document: labels, "&OK", the boxes by number, "&Neu", the tile row.
    BuildLabels(page);
    page.command1 = MakeCommand(page, layout::kCommand1Place, "Command1");
    BuildPictures(page);
    page.command2 = MakeCommand(page, layout::kCommand2Place, "Command2");
    BuildTiles(page);
    return page;
}

} // namespace tessimo::web
