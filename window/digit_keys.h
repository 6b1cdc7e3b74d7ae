// Which tile a key press types: the digit the key produces, whichever key it
// is (the main row, the keypad with Num Lock on, a shifted key on a layout
// such as AZERTY), through the model's one table from digit to tile.
#pragma once

#include <QKeyEvent>
#include <optional>

namespace tessimo {

// The tile (1..10) the key press types, or none: not for a key held down and
// repeating (each press enters one digit, as each click does), nor with Ctrl,
// Alt or Meta held (Alt+letter are the access keys).
std::optional<int> TypedTile(const QKeyEvent& key);

} // namespace tessimo
