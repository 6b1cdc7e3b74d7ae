// The menu bar: "&Spiel" with "N&eu Starten", a separator and "&Beenden";
// "&Hilfe" on the bar itself, chosen with one click. No shortcut keys.
#pragma once

#include <QMenuBar>

#include "window/controls.h"

namespace tessimo {

// Fills the bar and puts its actions into the controls; captions come from Sync.
void BuildMenus(QMenuBar& bar, Controls& controls);

} // namespace tessimo
