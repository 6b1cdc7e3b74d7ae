/*
 * Reduces a key event to one typed character for TileOfKey.
 */
#include "window/digit_keys.h"

#include "model/digits.h"

namespace tessimo {

std::optional<int> TypedTile(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kHeld =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = key.text();
    // Shift alone gives empty text; the size test keeps front() from it.
    if (key.isAutoRepeat() || (key.modifiers() & kHeld) || text.size() != 1) {
        return std::nullopt;
    }
    return TileOfKey(text.front().unicode());
}

} // namespace tessimo
