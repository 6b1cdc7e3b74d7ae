#include "window/letter_keys.h"

#include <array>
#include <string_view>

#include "model/letter_keys.h"

namespace tessimo {

namespace {

// The US keyboard's letter rows by their key numbers: the Linux input layer's
// KEY_Q, KEY_A and KEY_Z plus 8, the numbering of X11's evdev keymaps and of
// Wayland's, which Qt gives as the native scan code.
struct LetterRow {
    quint32 first;
    std::string_view letters;
};
constexpr std::array<LetterRow, 3> kLetterRows{{
    {24, "qwertyuiop"},
    {38, "asdfghjkl"},
    {52, "zxcvbnm"},
}};

} // namespace

std::optional<char> PlaceLetter(const QKeyEvent& key) {
    const QList<uint> typed = key.text().toUcs4();
    if (typed.size() != 1 || !OfAnotherScript(typed.front())) {
        return std::nullopt;
    }
    for (const LetterRow& row : kLetterRows) {
        if (key.nativeScanCode() >= row.first &&
            key.nativeScanCode() - row.first < row.letters.size()) {
            return row.letters[key.nativeScanCode() - row.first];
        }
    }
    return std::nullopt;
}

QKeyEvent AsPlaceLetter(const QKeyEvent& key, char letter) {
    const char shown = (key.modifiers() & Qt::ShiftModifier) ? letter - 'a' + 'A' : letter;
    return QKeyEvent(key.type(), Qt::Key_A + (letter - 'a'), key.modifiers(), QString(QChar(shown)),
                     key.isAutoRepeat());
}

} // namespace tessimo
