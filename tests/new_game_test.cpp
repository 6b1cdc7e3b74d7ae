// "N&eu Starten": the same fresh game from every state, the draws, the generator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "fake_platform.h"
#include "model/digits.h"
#include "rules/procedures.h"
#include "platform/system_random.h"

using namespace tessimo;
using tessimo::testing::FakePlatform;

namespace {

// Shows the digits of `entry` in the leftmost slots and blank boxes in the rest,
// as the tiles leave them.
void ShowEntry(Form& form, std::initializer_list<int> entry) {
    for (int n = 1; n <= kPictureCount; ++n) {
        form.Picture(n).Visible = false;
    }
    int slot = 1;
    for (int digit : entry) {
        form.Picture(DigitPicture(digit, slot++)).Visible = true;
    }
    for (; slot <= kSlots; ++slot) {
        form.Picture(BlankBox(slot)).Visible = true;
    }
}

Form InPlay(std::initializer_list<int> entry, const char* attempt = "4") {
    Form form;
    form.Label3.Visible = form.Label4.Visible = form.Label5.Visible = false;
    for (auto& image : form.Images) {
        image.Enabled = true;
    }
    form.Label12.Caption = form.Label19.Caption = "512";
    form.Label13.Caption = "300";
    form.Label16.Caption = "3";
    form.Label2.Caption = attempt;
    form.Label8.Caption = "größer!!!";
    ShowEntry(form, entry);
    form.Command2.Enabled = entry.size() > 0;
    form.Command1.Enabled = entry.size() == 3;
    return form;
}

Form Ended(bool won) {
    Form form = InPlay({});
    ShowEntry(form, {});
    form.Picture(31).Visible = form.Picture(32).Visible = form.Picture(33).Visible = false;
    form.Picture(1).Visible = true;
    form.Label3.Visible = true;
    form.Label15.Visible = form.Label16.Visible = form.Label17.Visible = won;
    form.Label18.Visible = form.Label19.Visible = !won;
    form.Label8.Caption = won ? "Ja, richtig!!!" : "Vorbei...!!!";
    form.Label2.Caption = "1";
    form.Label16.Caption = won ? "6" : "10";
    for (auto& image : form.Images) {
        image.Enabled = won;
    }
    return form;
}

// The state every new game ends in, given the state before it.
Form AfterNewGame(Form form, const std::string& hidden) {
    for (int n = 1; n <= kPictureCount; ++n) {
        form.Picture(n).Visible = n > 30;
    }
    for (Label* label : {&form.Label3, &form.Label4, &form.Label5, &form.Label15, &form.Label16,
                         &form.Label17, &form.Label18, &form.Label19}) {
        label->Visible = false;
    }
    form.Label12.Caption = form.Label19.Caption = hidden;
    form.Label2.Caption = "1";
    form.Label8.Caption = "Und...los!!!";
    for (auto& image : form.Images) {
        image.Enabled = true;
    }
    form.Command2.Enabled = false;
    return form;
}

struct StartingState {
    const char* name;
    std::function<Form()> make;
};

const StartingState kStartingStates[] = {
    {"splash view", [] { return Form{}; }},
    {"in play, empty entry", [] { return InPlay({}); }},
    {"in play, one digit", [] { return InPlay({5}); }},
    {"in play, two digits", [] { return InPlay({5, 0}); }},
    {"in play, three digits, OK enabled", [] { return InPlay({5, 0, 9}); }},
    {"in play at attempt 7", [] { return InPlay({2}, "7"); }},
    {"won", [] { return Ended(true); }},
    {"lost", [] { return Ended(false); }},
    {"won, then a tile and Neu", [] {
         Form form = Ended(true);
         ShowEntry(form, {});
         return form;
     }},
};

} // namespace

TEST(NewGame, ReachesTheSameFreshGameFromEveryState) {
    for (const StartingState& start : kStartingStates) {
        SCOPED_TRACE(start.name);
        Form form = start.make();
        const Form expected = AfterNewGame(form, "407");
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

    Form won = Ended(true);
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
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"Timer", "Randomize", "Rnd", "Rnd", "Rnd"}));
    EXPECT_EQ(platform.seeds, std::vector<float>{45296.25f});
    EXPECT_EQ(form.Label12.Caption, "123");
}

TEST(NewGame, DrawsBecomeDigitsLeftToRight) {
    const float below1 = std::nextafter(1.0f, 0.0f);
    struct Case { std::array<float, 3> draws; const char* hidden; };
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

TEST(NewGame, TwoInARowDrawAgainAndEndAlike) {
    Form form;
    FakePlatform platform;
    platform.clock = 100.0f;
    platform.Next(111);
    Neu_Click(form, platform);
    const Form first = form;
    platform.clock = 101.5f;
    platform.Next(222);
    Neu_Click(form, platform);
    EXPECT_EQ(platform.seeds, (std::vector<float>{100.0f, 101.5f}));
    EXPECT_EQ(platform.calls.size(), 10u);
    EXPECT_EQ(form, AfterNewGame(first, "222"));
}

TEST(SystemRandom, StaysBelowOneAndRepeatsForASeed) {
    SystemRandom a, b;
    a.Randomize(3600.5f);
    b.Randomize(3600.5f);
    for (int i = 0; i < 100000; ++i) {
        const float r = a.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ASSERT_EQ(r, b.Rnd());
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
    EXPECT_LT(t, 86400.0f);
}
