// The desktop's usual keys for three menu items: F1 "&Hilfe", Ctrl+N
// "Spiel -> N&eu Starten", Ctrl+Q "Spiel -> &Beenden". The menus carry no
// shortcut of their own, and show none: the window takes these keys itself.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "model/form.h"

namespace tessimo {

// The menu item a key press stands for, or none; Ctrl+N and Ctrl+Q also by
// the key's place where the layout types another script (letter_keys.h).
std::optional<MenuItem Form::*> CommandOfKey(const QKeyEvent& key);

} // namespace tessimo
