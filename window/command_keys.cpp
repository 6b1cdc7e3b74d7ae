#include "window/command_keys.h"

#include "window/letter_keys.h"

namespace tessimo {

std::optional<MenuItem Form::*> CommandOfKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F1 && held == Qt::NoModifier) {
        return &Form::Hilfe;
    }
    if (held != Qt::ControlModifier) {
        return std::nullopt;
    }
    const std::optional<char> place = PlaceLetter(key);
    if (key.key() == Qt::Key_N || place == 'n') {
        return &Form::Neu;
    }
    if (key.key() == Qt::Key_Q || place == 'q') {
        return &Form::Ende;
    }
    return std::nullopt;
}

} // namespace tessimo
