// Whole games, from start-up to a win or a loss, and what comes after a win.
#include <gtest/gtest.h>

#include "forms.h"
#include "literal_form.h"
#include "play.h"

using namespace tessimo;
using namespace tessimo::testing;

TEST(Game, FromStartUpToAWin) {
    Form form;
    // Hiding 7 must show up as "007" in the expected end state, since the hidden number keeps its
    // leading zeros.
    NewGame(form, 407);
    Play(form, "500O 399O 4 0 7 O");

    EXPECT_EQ(form, Ended(FreshGame(Form{}, "407"), true, 3, "407"));
}

TEST(Game, FromStartUpToALoss) {
    Form form;
    NewGame(form, 7);
    for (int guess : {500, 250, 125, 62, 31, 15, 8, 4, 6}) {
        Play(form, Guess(guess));
        ASSERT_EQ(form.Label8.Caption, guess > 7 ? literal::kSmaller : literal::kLarger);
    }
    ASSERT_EQ(form.Label2.Caption, "10");
    Play(form, "0 0 5 O");

    EXPECT_EQ(form, Ended(FreshGame(Form{}, "007"), false, 10, "005"));
}

TEST(Game, AfterAnEarlyWinGuessesGoOnAgainstTheSameNumber) {
    Form form = Game(407, "500O 407O");
    ASSERT_EQ(form.Label16.Caption, "2");
    Play(form, "1"); // no slot is open; only "&Neu" becomes available
    Play(form, "N 6 0 0 O");
    EXPECT_EQ(form.Label8.Caption, literal::kSmaller);
    EXPECT_EQ(form.Label16.Caption, "1") << "counted again from attempt 1";
    EXPECT_EQ(form.Label2.Caption, "2");
    EXPECT_TRUE(form.Label15.Visible) << "the win notice stays in the model";
    Play(form, "407O");
    EXPECT_EQ(form.Label8.Caption, literal::kRight);
    EXPECT_EQ(form.Label16.Caption, "2");
}

// Halving the range from 0..999 needs at most ten guesses: every number is found.
TEST(Game, BinarySearchAlwaysWinsWithinTenAttempts) {
    for (int hidden = 0; hidden <= 999; ++hidden) {
        Form form = Game(hidden);
        int low = 0, high = 999, attempts = 0;
        while (form.Label8.Caption != literal::kRight && attempts < 10) {
            const int guess = (low + high) / 2;
            Play(form, Guess(guess));
            ++attempts;
            if (form.Label8.Caption == literal::kSmaller) {
                high = guess - 1;
            } else if (form.Label8.Caption == literal::kLarger) {
                low = guess + 1;
            }
        }
        ASSERT_EQ(form.Label8.Caption, literal::kRight) << "hidden " << hidden;
        ASSERT_EQ(form.Label16.Caption, std::to_string(attempts)) << "hidden " << hidden;
    }
}
