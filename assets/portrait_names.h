// What each digit's portrait shows, in a word: the name a screen reader gives
// a tile and a filled slot, so that a blind player knows what was entered as a
// sighted one does. No name is a numeral; the digits come from the legend alone.
// Plain C++, for every front end.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessimo::assets {

// By digit: kPortraitNames[d] is what the portrait of digit d shows.
inline constexpr std::array<std::string_view, 10> kPortraitNames{
    "Königin",    // 0
    "König",      // 1
    "Pirat",      // 2
    "Koch",       // 3
    "Astronaut",  // 4
    "Zauberer",   // 5
    "Clown",      // 6
    "Ritter",     // 7
    "Forscherin", // 8
    "Cowboy",     // 9
};

// What a slot (1..3) reads as: "Feld 1: König" while it shows a digit's
// portrait, "Feld 1: leer" while it awaits one.
inline std::string SlotName(int slot, std::optional<int> digit) {
    return "Feld " + std::to_string(slot) + ": " +
           std::string(digit ? kPortraitNames.at(static_cast<std::size_t>(*digit)) : "leer");
}

} // namespace tessimo::assets
