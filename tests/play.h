// Scripted play for tests: start a game with a chosen hidden number, then
// click through a script the way a player would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fake_platform.h"
#include "model/digits.h"
#include "rules/procedures.h"

namespace tessimo::testing {

// "N&eu Starten" with the draws that give the hidden number (0..999).
inline void NewGame(Form& form, int hidden) {
    FakePlatform platform;
    platform.Next(hidden);
    Neu_Click(form, platform);
}

// Clicks through a script: '0'..'9' the tile of that digit, 'O' "&OK",
// 'N' "&Neu"; spaces only separate. As in the window a disabled control
// takes no click, and a script that clicks one fails the test.
inline void Play(Form& form, std::string_view script) {
    for (char step : script) {
        if (step == ' ') {
            continue;
        }
        if (step >= '0' && step <= '9') {
            const int tile = DigitTile(step - '0');
            EXPECT_TRUE(form.Image(tile).Enabled) << "tile " << step << " is disabled";
            if (form.Image(tile).Enabled) {
                Image_Click(form, tile);
            }
        } else if (step == 'O') {
            EXPECT_TRUE(form.Command1.Enabled) << "&OK is disabled";
            if (form.Command1.Enabled) {
                Command1_Click(form);
            }
        } else if (step == 'N') {
            EXPECT_TRUE(form.Command2.Enabled) << "&Neu is disabled";
            if (form.Command2.Enabled) {
                Command2_Click(form);
            }
        } else {
            ADD_FAILURE() << "unknown script step '" << step << "'";
        }
    }
}

// A new game from start-up with the hidden number, then the script.
inline Form Game(int hidden, std::string_view script = "") {
    Form form;
    NewGame(form, hidden);
    Play(form, script);
    return form;
}

// The script that enters a number of three digits and presses "&OK": 7 -> "007O".
inline std::string Guess(int number) {
    std::string text = std::to_string(number);
    return std::string(3 - text.size(), '0') + text + "O";
}

} // namespace tessimo::testing
