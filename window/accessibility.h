// What assistive technology is told about Form1: the tiles named by their
// portraits ("König") and described by the digit they enter ("Ziffer 1"), as
// the legend under them gives it; roles for the tiles and the slots (whose
// names follow the Form, window/sync.cpp); and labels that expose no text
// while they are hidden, so that the hidden number cannot be read before the
// game shows it.
#pragma once

#include "window/controls.h"

namespace tessimo {

// Names and descriptions of the tiles and labels; installs the accessibility factory
// for Form1's labels and picture boxes once per program.
void MakeAccessible(const Controls& controls);

} // namespace tessimo
