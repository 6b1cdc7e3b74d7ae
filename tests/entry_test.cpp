// The tiles fill the slots from the left; "&Neu" empties them again.
#include <gtest/gtest.h>

#include <vector>

#include "forms.h"
#include "play.h"

using namespace tessimo;
using namespace tessimo::testing;

// One click on Image5 in each entry state: only pictures and buttons change.
TEST(Entry, ATileFillsTheLeftmostOpenSlot) {
    struct Case {
        const char* name;
        int hidden;
        const char* before;     // script after the new game
        std::vector<int> after; // visible picture boxes after the click
        bool ok;                // "&OK" enabled after the click
    };
    const Case cases[] = {
        {"no digit", 407, "", {13, 32, 33}, false},
        {"one digit", 407, "1", {1, 14, 33}, false},
        {"two digits", 407, "12", {1, 5, 15}, true},
        {"complete entry", 407, "123", {1, 5, 9}, true},
        {"won, no slot open", 407, "407O", {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form form = Game(c.hidden, c.before);
        Form expected = form;
        ShowOnly(expected, c.after);
        expected.Command1.Enabled = c.ok;
        expected.Command2.Enabled = true;
        Image_Click(form, 5);
        EXPECT_EQ(form, expected);
    }
}

TEST(Entry, EveryTileShowsItsOwnDigitInEachSlot) {
    struct Case {
        const char* script;
        std::vector<int> pictures;
    };
    const Case cases[] = {
        {"111", {1, 2, 3}},
        {"000", {28, 29, 30}}, // Image10, the rightmost tile, is digit 0
        {"307", {7, 21, 29}},
        {"999", {25, 26, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Form form = Game(407, c.script);
        Form expected = form;
        ShowOnly(expected, c.pictures);
        EXPECT_EQ(form, expected);
        EXPECT_TRUE(form.Command1.Enabled);
        EXPECT_TRUE(form.Command2.Enabled);
    }
}

TEST(Entry, AFourthTileChangesNothing) {
    Form form = Game(407, "307");
    const Form full = form;
    for (int tile = 1; tile <= kImageCount; ++tile) {
        Image_Click(form, tile);
        EXPECT_EQ(form, full) << "tile " << tile;
    }
}

// "&Neu" gives back the entry a new game leaves, with "&OK" as it was.
TEST(Entry, NeuBlanksTheSlotsLeavingOkAsItWas) {
    struct Case {
        const char* entry;
        bool okAfter;
    };
    const Case cases[] = {{"5", false}, {"50", false}, {"509", true}, {"5090", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Form form = Game(407, "398O"); // attempt 2, a hint on the message line
        Form expected = form;
        expected.Command1.Enabled = c.okAfter;
        Play(form, c.entry);
        Play(form, "N");
        EXPECT_EQ(form, expected);
    }
}

TEST(Entry, NeuAfterAWinOpensTheSlotsUnderTheNotice) {
    Form form = Game(407, "123O 407O");
    Form expected = form;
    ShowOnly(expected, {31, 32, 33}); // the splash picture goes too
    Play(form, "8");
    EXPECT_TRUE(form.Command2.Enabled);
    Play(form, "N");
    EXPECT_EQ(form, expected) << "title and win notice stay visible, buttons disabled";
    EXPECT_TRUE(form.Label3.Visible && form.Label15.Visible);
}
