// The built-in font, "Tessimo Sans": Liberation Sans Regular cut down to the
// characters a German interface uses and renamed (see fonts/README.md).
#pragma once

#include <QByteArray>

namespace tessimo::assets {

// The .ttf as built into the program, its licence fonts/OFL.txt; empty in a
// build without it (TESSIMO_BUILTIN_FONT=OFF).
QByteArray FontFile();

} // namespace tessimo::assets
