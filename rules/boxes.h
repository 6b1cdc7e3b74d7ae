// Emptying the slots: shared by a new game, "&Neu" and a wrong guess.
#pragma once

#include "model/digits.h"
#include "model/form.h"

namespace tessimo {

// Hides every visible one of Picture1..Picture33, going up from Picture1.
inline void HideAllPictures(Form& form) {
    for (int n = 1; n <= kPictureCount; ++n) {
        if (form.Picture(n).Visible == true) {
            form.Picture(n).Visible = false;
        }
    }
}

// Shows the three blank boxes, without testing: every slot awaits a digit.
inline void ShowBlankBoxes(Form& form) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        form.Picture(BlankBox(slot)).Visible = true;
    }
}

} // namespace tessimo
