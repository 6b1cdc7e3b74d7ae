// What a screen reader says of the slots and tiles, from the Form, for every
// front end: a tile by its portrait with its digit as description, a slot by
// what it shows. Picture1 alone on the window is the title picture, not an
// entered 1: the splash view, and the end of a game.
#pragma once

#include <optional>
#include <string>

#include "model/digits.h"
#include "model/form.h"
#include "model/layout.h"
#include "model/texts.h"

namespace tessimo {

// True while Picture1 is the only picture box shown.
inline bool ShowsTitlePicture(const Form& form) {
    for (int n = 2; n <= kPictureCount; ++n) {
        if (form.Picture(n).Visible) {
            return false;
        }
    }
    return form.Picture(1).Visible;
}

// The name of picture box n (1..33) as the Form stands: "Feld 2: Pirat",
// "Feld 3: leer", or for Picture1 in the splash view "Feld 1: Titelbild".
inline std::string PictureName(const Form& form, int n) {
    if (n == 1 && ShowsTitlePicture(form)) {
        return texts::kTitlePicture;
    }
    const std::optional<SlotDigit> shown = PictureDigit(n);
    return texts::SlotName(layout::PictureSlot(n),
                           shown ? std::optional<int>(shown->digit) : std::nullopt);
}

// Its description: a box of a digit or a blank box; none for the title
// picture, which is neither.
inline std::string PictureDescription(const Form& form, int n) {
    if (n == 1 && ShowsTitlePicture(form)) {
        return {};
    }
    return PictureDigit(n) ? texts::kPictureShowsDigit : texts::kPictureBlank;
}

// Tile k (1..10): its portrait's name, and the digit it enters as description.
inline std::string TileName(int tile) {
    return std::string(texts::kPortraitNames.at(static_cast<std::size_t>(TileDigit(tile))));
}
inline std::string TileDescription(int tile) {
    return texts::DigitDescription(TileDigit(tile));
}

} // namespace tessimo
