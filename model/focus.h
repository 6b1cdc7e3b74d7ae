// Where the keyboard focus goes when an event hides or disables the control
// that has it, for every front end: to a picture box, which takes no key, so
// that Return or Space never does what the player did not ask for (clear the
// entry, judge it), and never to a hidden control.
#pragma once

#include "model/form.h"
#include "model/layout.h"

namespace tessimo {

// The picture box (1..33) that takes the focus from `focusedBox` (a picture
// box, or 0 for a button) as `after` stands: the box now shown in the same
// slot, slot 1 for a button; else the first box shown in the Tab order. 0
// where no box is shown.
inline int FocusBoxAfter(const Form& after, int focusedBox) {
    const int slot = focusedBox > 0 ? layout::PictureSlot(focusedBox) : 1;
    int first = 0;
    for (int n = 1; n <= kPictureCount; ++n) {
        if (!after.Picture(n).Visible) {
            continue;
        }
        if (layout::PictureSlot(n) == slot) {
            return n;
        }
        first = first == 0 ? n : first;
    }
    return first;
}

} // namespace tessimo
