// A platform for tests: a fixed clock, scripted draws, and a record of calls.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "draw_script.h"
#include "rules/platform.h"

namespace tessimo::testing {

struct FakePlatform : Platform, DrawScript {
    float clock = 0.0f;
    std::vector<std::string> calls; // "Timer", "Randomize", "Rnd", "MsgBox", "Unload" in order
    std::vector<float> seeds;
    std::string boxText, boxTitle;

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
        if (const auto r = Take()) {
            return *r;
        }
        throw std::logic_error("no draw left in the script");
    }
    void MsgBox(std::string_view text, std::string_view title) override {
        calls.push_back("MsgBox");
        boxText = text;
        boxTitle = title;
    }
    void Unload() override { calls.push_back("Unload"); }
};

} // namespace tessimo::testing
