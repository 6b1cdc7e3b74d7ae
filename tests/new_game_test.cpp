// "N&eu Starten": the same fresh game from every state, the draws, the generator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "fake_platform.h"
#include "forms.h"
#include "literal_form.h"
#include "model/digits.h"
#include "platform/system_random.h"
#include "rules/procedures.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

// A game hiding 512 in play on `attempt`, with `entry` in the slots and the
// last guess 300 answered "größer!!!".
Form InPlay(const std::vector<int>& entry, const char* attempt = "4") {
    Form form = FreshGame(Form{}, "512");
    form.Label13.Caption = "300";
    form.Label16.Caption = "3";
    form.Label2.Caption = attempt;
    form.Label8.Caption = literal::kLarger;
    ShowOnly(form, EntryPictures(entry));
    form.Command2.Enabled = !entry.empty();
    form.Command1.Enabled = entry.size() == 3;
    return form;
}

Form Won() {
    return Ended(InPlay({5, 1, 2}, "6"), true, 6, "512");
}
Form Lost() {
    return Ended(InPlay({5, 0, 9}, "10"), false, 10, "509");
}

struct StartingState {
    const char* name;
    std::function<Form()> make;
};

const StartingState kStartingStates[] = {
    {"splash view", [] { return Form{}; }},
    {"in play, empty entry", [] { return InPlay({}); }},
    {"in play, one digit", [] { return InPlay({5}); }},
    {"in play, two digits",
     [] {
         return InPlay({5, 0});
     }},
    {"in play, three digits, OK enabled",
     [] {
         return InPlay({5, 0, 9});
     }},
    {"in play at attempt 7", [] { return InPlay({2}, "7"); }},
    {"won", Won},
    {"lost", Lost},
    {"won, then a tile and Neu",
     [] {
         Form form = Won();
         ShowOnly(form, EntryPictures({}));
         return form;
     }},
};

} // namespace

TEST(NewGame, ReachesTheSameFreshGameFromEveryState) {
    for (const StartingState& start : kStartingStates) {
        SCOPED_TRACE(start.name);
        Form form = start.make();
        const Form expected = FreshGame(form, "407");
        FakePlatform platform;
        platform.Next(407);
        Neu_Click(form, platform);
        EXPECT_EQ(form, expected);
    }
}

TEST(NewGame, LeavesOkAsItWas) {
    Form full = InPlay({5, 0, 9});
    ASSERT_TRUE(full.Command1.Enabled);
    FakePlatform platform;
    platform.Next(1);
    Neu_Click(full, platform);
    EXPECT_TRUE(full.Command1.Enabled) << "a full entry left unjudged keeps OK enabled";
    EXPECT_TRUE(full.Picture(31).Visible && full.Picture(32).Visible && full.Picture(33).Visible);

    Form won = Won();
    platform.Next(1);
    Neu_Click(won, platform);
    EXPECT_FALSE(won.Command1.Enabled);
}

TEST(NewGame, ReadsTheClockOnceReseedsOnceDrawsThree) {
    Form form;
    FakePlatform platform;
    platform.clock = 45296.25f;
    platform.Next(123);
    Neu_Click(form, platform);
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"Timer", "Randomize", "Rnd", "Rnd", "Rnd"}));
    EXPECT_EQ(platform.seeds, std::vector<float>{45296.25f});
    EXPECT_EQ(form.Label12.Caption, "123");
}

TEST(NewGame, DrawsBecomeDigitsLeftToRight) {
    const float below1 = std::nextafter(1.0f, 0.0f);
    struct Case {
        std::array<float, 3> draws;
        const char* hidden;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.75f}, "007"},
        {{0.0f, 0.0f, 0.0f}, "000"},
        {{0.3f, 0.3f, 0.3f}, "333"},
        {{below1, below1, below1}, "999"},
        {{0.1f, 0.25f, 0.95f}, "129"},
        // 0.7f is a little below 0.7: the product in double precision floors to 6,
        // where a float product would have rounded up to exactly 7.
        {{0.7f, 0.9f, 0.7f}, "686"},
        {{0.0999999940f, 0.5f, 0.99f}, "059"}, // just below 0.1 stays a 0
    };
    for (const Case& c : cases) {
        Form form;
        FakePlatform platform;
        platform.draws.assign(c.draws.begin(), c.draws.end());
        Neu_Click(form, platform);
        EXPECT_EQ(form.Label12.Caption, c.hidden);
        EXPECT_EQ(form.Label19.Caption, c.hidden);
    }
}

// Two new games in a row: the second reseeds from the clock and draws anew...
TEST(NewGame, TheSecondInARowReseedsFromTheClock) {
    Form form;
    FakePlatform platform;
    platform.clock = 100.0f;
    platform.Next(111);
    Neu_Click(form, platform);
    platform.clock = 101.5f;
    platform.Next(222);
    Neu_Click(form, platform);
    EXPECT_EQ(platform.seeds, (std::vector<float>{100.0f, 101.5f}));
    EXPECT_EQ(platform.calls.size(), 10u);
    EXPECT_EQ(form.Label12.Caption, "222");
}

// ... and ends as a new game from the first one's fresh state does.
TEST(NewGame, TheSecondInARowEndsAsTheFirst) {
    Form form;
    FakePlatform platform;
    platform.Next(111);
    Neu_Click(form, platform);
    const Form first = form;
    platform.Next(222);
    Neu_Click(form, platform);
    EXPECT_EQ(form, FreshGame(first, "222"));
}

TEST(SystemRandom, DrawsFromZeroToBelowOne) {
    SystemRandom random;
    random.Randomize(3600.5f);
    for (int i = 0; i < 100000; ++i) {
        const float r = random.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(SystemRandom, RepeatsItsDrawsForTheSameSeed) {
    SystemRandom a, b;
    a.Randomize(3600.5f);
    b.Randomize(3600.5f);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Rnd(), b.Rnd()) << "draw " << i;
    }
}

TEST(SystemRandom, EveryDigitEquallyLikely) {
    // chi-square over 200 000 digits of real new games from one fixed seed.
    struct Seeded : FakePlatform {
        SystemRandom random;
        float Rnd() override { return random.Rnd(); }
    } platform;
    platform.random.Randomize(12345.0f);
    std::array<int, 10> counts{};
    Form form;
    const int games = 200000 / 3;
    for (int g = 0; g < games; ++g) {
        platform.random.Randomize(static_cast<float>(g)); // a fresh seed per game, as at play
        Neu_Click(form, platform);
        for (char c : form.Label12.Caption) {
            ++counts[c - '0'];
        }
    }
    const double expected = games * 3 / 10.0;
    double chi2 = 0;
    for (int c : counts) {
        chi2 += (c - expected) * (c - expected) / expected;
    }
    EXPECT_LT(chi2, 27.88) << "9 degrees of freedom, p = 0.001";
}

TEST(SystemRandom, TimerIsWithinADay) {
    const float t = SystemRandom::Timer();
    EXPECT_GE(t, 0.0f);
    // In the day's last 4 ms the float nearest the reading is 86400 itself.
    EXPECT_LE(t, 86400.0f);
}
