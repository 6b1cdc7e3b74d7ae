// What assistive technology is told about Form1: the slots and tiles named by
// what their portraits show ("Feld 1: König", "König"), never by a numeral, as
// the screen shows none during play; roles for them; and labels that expose no
// text while they are hidden, so that the hidden number cannot be read before
// the game shows it.
#pragma once

#include "window/controls.h"

namespace tessimo {

// Names and descriptions of the controls; installs the accessibility factory
// for Form1's labels and picture boxes once per program.
void MakeAccessible(const Controls& controls);

} // namespace tessimo
