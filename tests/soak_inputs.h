// The inputs of the soak test: one random player action on the real window,
// and a random way to close a modal box.
#pragma once

#include <QWidget>
#include <optional>
#include <random>
#include <string>

#include "window/game_window.h"

namespace tessimo {

// Performs one input and returns what it was, for a failure's trail. Where the
// rules' answer to it is known beforehand (an access key and a click at once),
// `expected` gets the model that it must leave.
std::string RandomInput(GameWindow& window, std::mt19937& rng, std::optional<Form>& expected);

// Closes the box by Enter, Escape, Space, its button or its close box.
void CloseModal(QWidget& box, std::mt19937& rng);

} // namespace tessimo
