// The page's services for the event procedures: the real clock and generator,
// the help box as a modal <dialog>, and unloading, which ends the game.
#pragma once

#include "platform/system_random.h"
#include "rules/platform.h"

namespace tessimo::web {

class WebPlatform final : public Platform {
  public:
    float Timer() override { return SystemRandom::Timer(); }
    void Randomize(float seed) override { random_.Randomize(seed); }
    float Rnd() override { return random_.Rnd(); }
    // Opens the box and returns at once: while it is open the rest of the page
    // takes no input, so the procedure's caller sees what a waiting box gives.
    void MsgBox(std::string_view text, std::string_view title) override;
    void Unload() override { unloaded_ = true; }

    bool Unloaded() const { return unloaded_; }
    bool BoxOpen() const;
    // Closes the open box, as its OK button does.
    void CloseBox();

  private:
    SystemRandom random_;
    bool unloaded_ = false;
};

} // namespace tessimo::web
