// The functions the page's listeners call by name (see Game's constructor),
// registered before the game is made and bound to the one `game` holds.
#pragma once

#include <memory>

#include "web/game.h"

namespace tessimo::web {

void RegisterListeners(std::unique_ptr<Game>& game);

} // namespace tessimo::web
