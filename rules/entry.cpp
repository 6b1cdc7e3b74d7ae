// Digit entry and entry reset: the ten tiles and "&Neu".
#include "rules/procedures.h"

namespace tessimo {

void Image_Click(Form& form, int tile) {
    (void)form;
    (void)tile; // TODO: fill the leftmost open slot
}

void Command2_Click(Form& form) {
    (void)form; // TODO: clear the entry
}

} // namespace tessimo
