// The real clock and generator with no-op boxes: what a click costs at play,
// without a modal box to wait for.
#pragma once

#include "platform/system_random.h"
#include "rules/platform.h"

namespace tessimo {

struct SystemPlatform : Platform {
    SystemRandom random;
    float Timer() override { return SystemRandom::Timer(); }
    void Randomize(float seed) override { random.Randomize(seed); }
    float Rnd() override { return random.Rnd(); }
    void MsgBox(std::string_view, std::string_view) override {}
    void Unload() override {}
};

} // namespace tessimo
