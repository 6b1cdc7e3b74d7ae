// Whole games, from start-up to a win or a loss, and what comes after a win.
#include <gtest/gtest.h>

#include "play.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

// The start-up form with the credit lines gone and the game over, as both
// ends of a game leave it: only the splash picture and the title show.
Form GameOver(const char* hidden, const char* guess, const char* message, const char* attempts) {
    Form form;
    form.Label4.Visible = form.Label5.Visible = false;
    form.Label12.Caption = form.Label19.Caption = hidden;
    form.Label13.Caption = guess;
    form.Label8.Caption = message;
    form.Label16.Caption = attempts;
    return form;
}

} // namespace

TEST(Game, FromStartUpToAWin) {
    Form form;
    NewGame(form, 407);
    Play(form, "500O 399O 4 0 7 O");

    Form expected = GameOver("407", "407", "Ja, richtig!!!", "3");
    expected.Label15.Visible = expected.Label16.Visible = expected.Label17.Visible = true;
    for (auto& image : expected.Images) {
        image.Enabled = true; // won before the tenth attempt
    }
    EXPECT_EQ(form, expected);
}

TEST(Game, FromStartUpToALoss) {
    Form form;
    NewGame(form, 7);
    for (int guess : {500, 250, 125, 62, 31, 15, 8, 4, 6}) {
        Play(form, Guess(guess));
        ASSERT_EQ(form.Label8.Caption, guess > 7 ? "kleiner!!!" : "größer!!!");
    }
    ASSERT_EQ(form.Label2.Caption, "10");
    Play(form, "0 0 5 O");

    Form expected = GameOver("007", "005", "Vorbei...!!!", "10");
    expected.Label18.Visible = expected.Label19.Visible = true;
    EXPECT_EQ(form, expected) << "tiles and buttons disabled, the hidden number shown";
}

TEST(Game, AfterAnEarlyWinGuessesGoOnAgainstTheSameNumber) {
    Form form = Game(407, "500O 407O");
    ASSERT_EQ(form.Label16.Caption, "2");
    Play(form, "1"); // no slot is open; only "&Neu" becomes available
    Play(form, "N 6 0 0 O");
    EXPECT_EQ(form.Label8.Caption, "kleiner!!!");
    EXPECT_EQ(form.Label16.Caption, "1") << "counted again from attempt 1";
    EXPECT_EQ(form.Label2.Caption, "2");
    EXPECT_TRUE(form.Label15.Visible) << "the win notice stays in the model";
    Play(form, "407O");
    EXPECT_EQ(form.Label8.Caption, "Ja, richtig!!!");
    EXPECT_EQ(form.Label16.Caption, "2");
}

// Halving the range from 0..999 needs at most ten guesses: every number is found.
TEST(Game, BinarySearchAlwaysWinsWithinTenAttempts) {
    for (int hidden = 0; hidden <= 999; ++hidden) {
        Form form = Game(hidden);
        int low = 0, high = 999, attempts = 0;
        while (form.Label8.Caption != "Ja, richtig!!!" && attempts < 10) {
            const int guess = (low + high) / 2;
            Play(form, Guess(guess));
            ++attempts;
            if (form.Label8.Caption == "kleiner!!!") {
                high = guess - 1;
            } else if (form.Label8.Caption == "größer!!!") {
                low = guess + 1;
            }
        }
        ASSERT_EQ(form.Label8.Caption, "Ja, richtig!!!") << "hidden " << hidden;
        ASSERT_EQ(form.Label16.Caption, std::to_string(attempts)) << "hidden " << hidden;
    }
}
