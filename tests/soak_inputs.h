// The inputs of the soak test: one random player action on the real window,
// and a random way to close a modal box.
#pragma once

#include <QWidget>
#include <random>
#include <string>

#include "window/game_window.h"

namespace tessimo {

// Performs one input and returns what it was, for a failure's trail.
std::string RandomInput(GameWindow& window, std::mt19937& rng);

// Closes the box by Enter, Escape, Space, its button or its close box.
void CloseModal(QWidget& box, std::mt19937& rng);

} // namespace tessimo
