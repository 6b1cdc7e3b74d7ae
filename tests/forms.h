// The forms tests expect, written from what a player sees: which picture
// boxes show, a fresh game, a game just ended.
#pragma once

#include <string>
#include <vector>

#include "literal_form.h"
#include "model/digits.h"
#include "model/form.h"

namespace tessimo::testing {

// Exactly these picture boxes visible, every other one hidden.
inline void ShowOnly(Form& form, const std::vector<int>& pictures) {
    for (int n = 1; n <= kPictureCount; ++n) {
        form.Picture(n).Visible = false;
    }
    for (int n : pictures) {
        form.Picture(n).Visible = true;
    }
}

// The boxes an entry shows: its digits from slot 1 on, blank boxes in the open slots.
inline std::vector<int> EntryPictures(const std::vector<int>& digits) {
    std::vector<int> pictures;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot - 1);
        pictures.push_back(at < digits.size() ? DigitPicture(digits[at], slot) : BlankBox(slot));
    }
    return pictures;
}

// What "N&eu Starten" makes of `before`: a game hiding `hidden` with open
// slots and enabled tiles, title, credits and notices gone, "&OK" as it was.
inline Form FreshGame(Form before, const std::string& hidden) {
    ShowOnly(before, EntryPictures({}));
    for (Label* label : {&before.Label3, &before.Label4, &before.Label5, &before.Label15,
                         &before.Label16, &before.Label17, &before.Label18, &before.Label19}) {
        label->Visible = false;
    }
    before.Label12.Caption = before.Label19.Caption = hidden;
    before.Label2.Caption = "1";
    before.Label8.Caption = literal::kGreeting;
    for (auto& image : before.Images) {
        image.Enabled = true;
    }
    before.Command2.Enabled = false;
    return before;
}

// What "&OK" makes of `form` when it ends the game on `attempt` with `guess`:
// the splash picture under the title with the win or the loss notice, no
// button to press, and the tiles still enabled only after a win before the
// tenth attempt. One notice at a time: a loss also hides a win notice from
// earlier in the game.
inline Form Ended(Form form, bool won, int attempt, const std::string& guess) {
    form.Label8.Caption = won ? literal::kRight : literal::kOver;
    form.Label2.Caption = "1";
    form.Label13.Caption = guess;
    form.Label16.Caption = std::to_string(attempt);
    ShowOnly(form, {1});
    form.Label3.Visible = true;
    form.Label15.Visible = form.Label16.Visible = form.Label17.Visible = won;
    form.Label18.Visible = form.Label19.Visible = !won;
    form.Command1.Enabled = form.Command2.Enabled = false;
    if (attempt == 10) {
        for (auto& image : form.Images) {
            image.Enabled = false;
        }
    }
    return form;
}

} // namespace tessimo::testing
