// Access keys by the key's place where the layout types another script. Qt
// 6.4 matches Alt+S, and the open menu its letters, by the letter a key types,
// and looks for a Latin letter only in another group of the keymap: with one
// Russian, Hebrew or Arabic layout alone there is none. Where a letter key
// types a character of another script (model/letter_keys.h), these give the
// letter on that key of a US keyboard instead, as the page does.
#pragma once

#include <QKeyEvent>
#include <optional>

namespace tessimo {

// The letter ('a'..'z') on the pressed key of a US keyboard, where the key
// types one character of another script; none for any other key or character.
std::optional<char> PlaceLetter(const QKeyEvent& key);

// The same key press as it would come from that US letter key: its key code
// and its letter as the text (a capital with Shift), with the same modifiers.
QKeyEvent AsPlaceLetter(const QKeyEvent& key, char letter);

} // namespace tessimo
