// Scripted draws for a test platform's Rnd, so that the hidden number of each
// new game is known.
#pragma once

#include <deque>
#include <optional>

namespace tessimo::testing {

struct DrawScript {
    std::deque<float> draws;

    // Queues the three draws that floor to the digits of a hidden number, e.g. 407.
    void Next(int number) {
        for (int digit : {number / 100, number / 10 % 10, number % 10}) {
            draws.push_back(static_cast<float>(digit) / 10.0f + 0.05f);
        }
    }
    // The next draw of the script, if one is left.
    std::optional<float> Take() {
        if (draws.empty()) {
            return std::nullopt;
        }
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
};

} // namespace tessimo::testing
