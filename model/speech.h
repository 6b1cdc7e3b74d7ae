// What a screen reader says of the slots and tiles, from the Form, for every
// front end: a tile by its portrait with its digit as description, a slot by
// what it shows. Picture1 alone on the window is the title picture, not an
// entered 1: the splash view, and the end of a game. And what it is told
// after an event, from the Form shown before and the Form now.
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

// The digit slot (1..3) shows, if it shows one; the title picture is none.
inline std::optional<int> DigitInSlot(const Form& form, int slot) {
    if (slot == 1 && ShowsTitlePicture(form)) {
        return std::nullopt;
    }
    for (int digit = 0; digit <= 9; ++digit) {
        if (form.Picture(DigitPicture(digit, slot)).Visible) {
            return digit;
        }
    }
    return std::nullopt;
}

// Digits with a space between, so that each is read on its own: "4 8 7".
inline std::string DigitByDigit(const std::string& digits) {
    std::string spaced;
    for (const char c : digits) {
        spaced += spaced.empty() ? std::string(1, c) : std::string{' ', c};
    }
    return spaced;
}

// What a screen reader is to say after an event turned `before` into
// `after`: the end of a game with its notice, the greeting of a new game,
// the hint with the attempt to come, the portrait entered in its slot, or
// that the entry was cleared; nothing where the event changed nothing a
// player would be told of. It reads shown labels only: the hidden number
// once the loss notice shows it.
inline std::string Announcement(const Form& before, const Form& after) {
    if (before == after) {
        return {};
    }
    if (after.Label19.Visible && !before.Label19.Visible) {
        return after.Label8.Caption + " " + after.Label18.Caption + " " +
               DigitByDigit(after.Label19.Caption);
    }
    // A win shows its notice, or, guessed right again after a win, the
    // title picture in place of the entry.
    if (after.Label15.Visible &&
        (!before.Label15.Visible || (ShowsTitlePicture(after) && !ShowsTitlePicture(before)))) {
        return after.Label8.Caption + " " + after.Label15.Caption + " " + after.Label16.Caption +
               " " + after.Label17.Caption;
    }
    // A new game greets; the greeting kept with the same number is no new game.
    if (after.Label8.Caption == texts::kGreeting &&
        (before.Label8.Caption != after.Label8.Caption ||
         before.Label12.Caption != after.Label12.Caption)) {
        return after.Label8.Caption;
    }
    if (before.Label2.Caption != after.Label2.Caption) {
        return texts::Judged(after.Label8.Caption, after.Label2.Caption);
    }
    bool cleared = false;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::optional<int> was = DigitInSlot(before, slot);
        const std::optional<int> is = DigitInSlot(after, slot);
        if (is && !was) {
            return texts::SlotName(slot, is);
        }
        cleared = cleared || (after.Picture(BlankBox(slot)).Visible &&
                              !before.Picture(BlankBox(slot)).Visible);
    }
    return cleared ? texts::kEntryCleared : std::string();
}

} // namespace tessimo
