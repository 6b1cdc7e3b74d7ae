// The real message box and unload, with a fixed clock and scripted draws, so
// that the hidden number of each new game is known.
#pragma once

#include "draw_script.h"
#include "window/qt_platform.h"

namespace tessimo::testing {

// An empty script draws 0.
struct ScriptedPlatform : QtPlatform, DrawScript {
    using QtPlatform::QtPlatform;
    float Timer() override { return 0.0f; }
    void Randomize(float) override {}
    float Rnd() override { return Take().value_or(0.0f); }
};

} // namespace tessimo::testing
