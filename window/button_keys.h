// How the keyboard presses Form1's buttons. An access key (Alt+O, Alt+N)
// clicks at once, so that a click that follows it is handled after it, as it
// came; Return and keypad Enter press a focused button as Space does. Neither
// button becomes a default button by this.
#pragma once

class QPushButton;

namespace tessimo {

void PressByKeysAtOnce(QPushButton& button);

// What the button's access key does: the focus to it, and a click while it is enabled.
void PressByAccessKey(QPushButton& button);

} // namespace tessimo
