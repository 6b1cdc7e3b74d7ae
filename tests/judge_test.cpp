// "&OK": counting, reading the slots back, the three answers and the end of a game.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms.h"
#include "literal_form.h"
#include "play.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

// What a wrong guess on attempts 1 to 9 makes of the state just before "&OK".
Form WrongInPlay(Form form, std::string_view hint, int attempt, const char* guess) {
    form.Label8.Caption = hint;
    form.Label2.Caption = std::to_string(attempt + 1);
    form.Label16.Caption = std::to_string(attempt);
    ShowOnly(form, {31, 32, 33});
    form.Command1.Enabled = form.Command2.Enabled = false;
    form.Label13.Caption = guess;
    return form;
}

// n wrong guesses against 407, alternating above and below.
std::string WrongGuesses(int n) {
    std::string script;
    for (int i = 0; i < n; ++i) {
        script += Guess(i % 2 == 0 ? 900 - i : 100 + i) + " ";
    }
    return script;
}

} // namespace

// The attempt judged is the one after the earlier wrong guesses; the hidden number is 407.
TEST(Judge, EndStateByOutcome) {
    enum Outcome { Smaller, Larger, Won, Lost };
    struct Case {
        const char* name;
        int earlier; // wrong guesses before the one judged
        const char* entry;
        Outcome outcome;
    };
    const Case cases[] = {
        {"wrong first, smaller", 0, "500", Smaller},
        {"wrong fourth, larger", 3, "399", Larger},
        {"wrong ninth: the game goes on", 8, "408", Smaller},
        {"wrong tenth", 9, "406", Lost},
        {"right first", 0, "407", Won},
        {"right seventh", 6, "407", Won},
        {"right tenth", 9, "407", Won},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form form = Game(407, WrongGuesses(c.earlier) + c.entry);
        const int attempt = c.earlier + 1;
        const Form expected =
            c.outcome == Smaller  ? WrongInPlay(form, literal::kSmaller, attempt, c.entry)
            : c.outcome == Larger ? WrongInPlay(form, literal::kLarger, attempt, c.entry)
                                  : Ended(form, c.outcome == Won, attempt, c.entry);
        Command1_Click(form);
        EXPECT_EQ(form, expected);
    }
}

TEST(Judge, ComparesTheGuessWithTheHiddenNumber) {
    struct Case {
        int hidden;
        const char* script; // after the new game, up to the judged entry
        const char* guess;
        std::string_view message;
    };
    const Case cases[] = {
        {407, "500", "500", literal::kSmaller},
        {407, "399", "399", literal::kLarger},
        {407, "407", "407", literal::kRight},
        {90, "100", "100", literal::kSmaller},
        {100, "099", "099", literal::kLarger},
        {0, "000", "000", literal::kRight},
        {999, "999", "999", literal::kRight},
        // "&Neu" leaves "&OK" enabled: blank slots read 0.
        {407, "123N", "000", literal::kLarger},
        {0, "555N", "000", literal::kRight},
        {407, "123N7", "700", literal::kSmaller},
        {407, "123N5", "500", literal::kSmaller},
        {407, "123N00", "000", literal::kLarger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hidden) + " against " + c.script);
        Form form = Game(c.hidden, c.script);
        Command1_Click(form);
        EXPECT_EQ(form.Label13.Caption, c.guess);
        EXPECT_EQ(form.Label8.Caption, c.message);
        EXPECT_EQ(form.Label16.Caption, "1");
    }
}

TEST(Judge, ANewGameLeavesOkToJudgeBlankSlots) {
    Form form = Game(407, "123");
    NewGame(form, 0);
    ASSERT_TRUE(form.Command1.Enabled);
    Command1_Click(form);
    EXPECT_EQ(form.Label13.Caption, "000");
    EXPECT_EQ(form.Label8.Caption, literal::kRight);
}

// Two visible pictures in one slot: the higher-numbered box counts.
TEST(Judge, TheLaterPictureOfASlotWins) {
    struct Case {
        std::vector<int> visible;
        const char* guess;
    };
    const Case cases[] = {
        {{1, 28, 32, 33}, "000"},    // digit 0 over digit 1 in slot 1
        {{25, 28, 5, 26, 3}, "091"}, // 0 over 9; 9 over 2
        {{31, 32, 33}, "000"},
    };
    for (const Case& c : cases) {
        Form form = Game(407);
        ShowOnly(form, c.visible);
        Command1_Click(form);
        EXPECT_EQ(form.Label13.Caption, c.guess);
    }
}

TEST(Judge, ACounterWithoutANumberCountsFromZero) {
    Form form = Game(407, "500");
    form.Label2.Caption = "";
    Command1_Click(form);
    EXPECT_EQ(form.Label16.Caption, "");
    EXPECT_EQ(form.Label2.Caption, "1");
}

// One notice at a time: after a win the player opens the slots again ("&Neu"
// after a tile) and guesses on, counted again from 1, against the same 407.
// Ten wrong guesses end in the loss notice alone; a right tenth in the win
// notice alone, with "10". Each end state written out whole: what differs
// from start-up.
TEST(Judge, AfterAWinTheTenthAttemptShowsOneNotice) {
    const std::string winThenOpen = "500O 407O 1N ";
    {
        SCOPED_TRACE("win, then ten wrong guesses");
        Form form = Game(407, winThenOpen + WrongGuesses(9) + "406");
        ASSERT_EQ(form.Label2.Caption, "10");
        Command1_Click(form);
        Form expected; // start-up: Picture1, Label3, tiles and buttons disabled
        expected.Label4.Visible = expected.Label5.Visible = false;
        expected.Label12.Caption = expected.Label19.Caption = "407";
        expected.Label13.Caption = "406";
        expected.Label8.Caption = literal::kOver;
        expected.Label16.Caption = "10";
        expected.Label18.Visible = expected.Label19.Visible = true;
        EXPECT_EQ(form, expected);
        EXPECT_FALSE(form.Label15.Visible || form.Label16.Visible || form.Label17.Visible);
    }
    {
        SCOPED_TRACE("win, then nine wrong guesses and a right one");
        Form form = Game(407, winThenOpen + WrongGuesses(9) + "407");
        Command1_Click(form);
        Form expected;
        expected.Label4.Visible = expected.Label5.Visible = false;
        expected.Label12.Caption = expected.Label19.Caption = "407";
        expected.Label13.Caption = "407";
        expected.Label8.Caption = literal::kRight;
        expected.Label16.Caption = "10";
        expected.Label15.Visible = expected.Label16.Visible = expected.Label17.Visible = true;
        EXPECT_EQ(form, expected);
    }
}
