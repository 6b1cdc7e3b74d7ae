// The real services behind the event procedures: the clock and random
// generator of SystemRandom, a modal message box, and unloading the window.
#pragma once

#include <QIcon>
#include <QWidget>

#include "platform/system_random.h"
#include "rules/platform.h"

namespace tessimo {

class QtPlatform : public Platform {
  public:
    explicit QtPlatform(QWidget& window) : window_(window) {}

    float Timer() override { return SystemRandom::Timer(); }
    void Randomize(float seed) override { random_.Randomize(seed); }
    float Rnd() override { return random_.Rnd(); }
    // Title, text, one OK button that is the default, no icon; modal.
    void MsgBox(std::string_view text, std::string_view title) override;
    // Closes the window: the last window gone, the program ends with status 0.
    void Unload() override;

  private:
    QWidget& window_;
    SystemRandom random_;
    QIcon okIcon_; // the help box's OK icon, the same for every box
};

} // namespace tessimo
