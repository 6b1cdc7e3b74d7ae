// One picture for looking over the cast: each portrait, its tile at its own
// size and enlarged, and the digit under them. Only for people; never embedded.
#pragma once

#include <QImage>

#include <array>

namespace tessimo::generator {

// portraits[d] and tiles[d] are digit d's pictures; the sheet runs 1..9, 0.
QImage ContactSheet(const std::array<QImage, 10>& portraits, const std::array<QImage, 10>& tiles);

} // namespace tessimo::generator
