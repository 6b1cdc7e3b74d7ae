// The page's elements for Form1's controls, by the controls' names, built once
// at start-up from the layout table, or found in the window drawn into the
// page at build time (dom.h: TakeOver). Labels are made here but put into the
// document only while they are shown (see sync.cpp).
#pragma once

#include <array>
#include <vector>

#include "model/form.h"
#include "model/layout.h"
#include "web/dom.h"

namespace tessimo::web {

struct Page {
    val window = val::null();  // menu bar and client area together: what "Beenden" removes
    val client = val::null();  // the 329 x 193 client area
    val labels = val::null();  // the layer of the labels, beneath the tiles and picture boxes
    std::vector<val> label;    // as layout::kLabels lists them
    std::vector<val> pictures; // Picture1 .. Picture33
    std::vector<val> tiles;    // Image1 .. Image10
    std::vector<val> lines;    // as layout::kLines lists them
    val command1 = val::null(), command2 = val::null();
    // The menu bar's entries and the "&Spiel" menu with its items. "&Spiel" and
    // its menu are a disclosure of the browser's own (details), which opens
    // with no script: a click on it is taken from the first frame on.
    val spiel = val::null(), menu = val::null(), neu = val::null(), line1 = val::null(),
        ende = val::null(), hilfe = val::null(), disclosure = val::null();

    val& Picture(int n) { return pictures.at(static_cast<std::size_t>(n - 1)); }
    val& Tile(int k) { return tiles.at(static_cast<std::size_t>(k - 1)); }
    val& LabelElement(int n) { return label.at(layout::LabelIndex(n)); }
};

// Builds the window into the document's body and returns its elements.
Page BuildPage();

// The menu items' Form members and the elements that stand for them.
inline constexpr std::array<std::pair<MenuItem Form::*, val Page::*>, 5> kMenuElements{{
    {&Form::Spiel, &Page::spiel},
    {&Form::Neu, &Page::neu},
    {&Form::Line1, &Page::line1},
    {&Form::Ende, &Page::ende},
    {&Form::Hilfe, &Page::hilfe},
}};

} // namespace tessimo::web
