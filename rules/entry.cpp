// Digit entry and entry reset: the ten tiles and "&Neu".
#include <cassert>
#include <cstdint>

#include "model/digits.h"
#include "rules/boxes.h"
#include "rules/procedures.h"

namespace tessimo {

// Image1_Click .. Image10_Click: the ten tiles differ only in their digit.
// Each branch tests a blank box for False first and, failing that, reads it
// again and tests for True; the leftmost open slot takes the digit.
void Image_Click(Form& form, int tile) {
    assert(tile >= 1 && tile <= kImageCount);
    const std::int16_t digit = static_cast<std::int16_t>(TileDigit(tile));

    if (form.Picture(BlankBox(1)).Visible == false) {
        if (form.Picture(BlankBox(2)).Visible == false) {
            if (form.Picture(BlankBox(3)).Visible == false) {
                // No open slot: nothing is filled.
            } else if (form.Picture(BlankBox(3)).Visible == true) {
                // Slot 3 completes the entry, so the guess can be judged.
                form.Picture(BlankBox(3)).Visible = false;
                form.Picture(DigitPicture(digit, 3)).Visible = true;
                form.Command1.Enabled = true;
            }
        } else if (form.Picture(BlankBox(2)).Visible == true) {
            form.Picture(BlankBox(2)).Visible = false;
            form.Picture(DigitPicture(digit, 2)).Visible = true;
        }
    } else if (form.Picture(BlankBox(1)).Visible == true) {
        form.Picture(BlankBox(1)).Visible = false;
        form.Picture(DigitPicture(digit, 1)).Visible = true;
    }

    // Every click, even one that fills nothing, makes the entry correctable.
    form.Command2.Enabled = true;
}

// "&Neu": all slots blank again. "&OK", the tiles and every label keep their values.
void Command2_Click(Form& form) {
    HideAllPictures(form); // the splash picture too, if it shows
    ShowBlankBoxes(form);
    form.Command2.Enabled = false;
}

} // namespace tessimo
