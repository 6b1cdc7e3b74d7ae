// The real message box and unload, with a fixed clock and scripted draws, so
// that the hidden number of each new game is known.
#pragma once

#include <deque>

#include "window/qt_platform.h"

namespace tessimo::testing {

struct ScriptedPlatform : QtPlatform {
    using QtPlatform::QtPlatform;
    std::deque<float> draws; // an empty script draws 0

    // Queues the three draws that floor to the digits of a hidden number, e.g. 407.
    void Next(int number) {
        for (int digit : {number / 100, number / 10 % 10, number % 10}) {
            draws.push_back(static_cast<float>(digit) / 10.0f + 0.05f);
        }
    }
    float Timer() override { return 0.0f; }
    void Randomize(float) override {}
    float Rnd() override {
        if (draws.empty()) {
            return 0.0f;
        }
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
};

} // namespace tessimo::testing
