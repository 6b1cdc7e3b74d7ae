// A platform for tests: a fixed clock, scripted draws, and a record of calls.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/platform.h"

namespace tessimo::testing {

struct FakePlatform : Platform {
    float clock = 0.0f;
    std::deque<float> draws;
    std::vector<std::string> calls; // "Timer", "Randomize", "Rnd", "MsgBox", "Unload" in order
    std::vector<float> seeds;
    std::string boxText, boxTitle;

    // Queues three draws that floor to the three digits of a hidden number, e.g. 407.
    void Next(int number) {
        for (int digit : {number / 100, number / 10 % 10, number % 10}) {
            draws.push_back(static_cast<float>(digit) / 10.0f + 0.05f);
        }
    }

    float Timer() override {
        calls.push_back("Timer");
        return clock;
    }
    void Randomize(float seed) override {
        calls.push_back("Randomize");
        seeds.push_back(seed);
    }
    float Rnd() override {
        calls.push_back("Rnd");
        if (draws.empty()) {
            throw std::logic_error("no draw left in the script");
        }
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
    void MsgBox(std::string_view text, std::string_view title) override {
        calls.push_back("MsgBox");
        boxText = text;
        boxTitle = title;
    }
    void Unload() override { calls.push_back("Unload"); }
};

} // namespace tessimo::testing
