#include "window/digit_keys.h"

#include "model/digits.h"

namespace tessimo {

std::optional<int> TypedTile(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kHeld =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QList<uint> typed = key.text().toUcs4(); // a digit beyond the BMP is two UTF-16 units
    if (key.isAutoRepeat() || (key.modifiers() & kHeld) || typed.size() != 1) {
        return std::nullopt;
    }
    return TileOfKey(typed.front());
}

} // namespace tessimo
