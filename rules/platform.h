// What the event procedures need from outside the control model. The window
// supplies the real services; tests supply exact clock readings and draws.
#pragma once

#include <string_view>

namespace tessimo {

class Platform {
  public:
    virtual ~Platform() = default;

    // The time of day in seconds since midnight.
    virtual float Timer() = 0;
    // Reseeds the random generator.
    virtual void Randomize(float seed) = 0;
    // The next value of the generator, r with 0 <= r < 1.
    virtual float Rnd() = 0;
    // A modal box with the text, the title and one OK button; returns when closed.
    virtual void MsgBox(std::string_view text, std::string_view title) = 0;
    // Removes the window; the program ends once control returns to the event loop.
    virtual void Unload() = 0;
};

} // namespace tessimo
