// The clock and the generator behind "N&eu Starten": the fraction of the
// second reaches the seed, the seed's every bit reaches the generator, so two
// new games a few milliseconds apart hide different numbers.
//
// Float resolution: a time of day is a float of seconds. Below 32 768 s
// (09:06:08) a float steps by 1/512 s or less, up to 65 536 s (18:12:16) by
// 1/256 s, and from there to midnight by 1/128 s = 7.8125 ms. So readings
// 8 ms apart differ at every time of day, and 4 ms apart only before 18:12:16;
// the steps and times below keep to that.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "platform/system_random.h"
#include "rules/procedures.h"

using namespace tessimo;
using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

namespace {

// 1 January 2026, 00:00:00 UTC.
const Clock::time_point kNewYear2026 = Clock::time_point(1767225600s);

Clock::time_point At(std::chrono::milliseconds sinceMidnightUtc) {
    return kNewYear2026 + sinceMidnightUtc;
}

constexpr std::chrono::milliseconds Hms(int h, int m, int s, int ms = 0) {
    return std::chrono::hours(h) + std::chrono::minutes(m) + std::chrono::seconds(s) +
           std::chrono::milliseconds(ms);
}

} // namespace

TEST(TimeOfDay, SecondsSinceLocalMidnightWithTheFraction) {
    struct Case {
        const char* name;
        std::chrono::milliseconds utc;
        std::chrono::seconds offset;
        float expected;
    };
    const Case cases[] = {
        {"UTC", Hms(10, 17, 42, 250), 0s, 37062.25f},
        {"an hour ahead", Hms(10, 17, 42, 250), 1h, 40662.25f},
        {"five hours behind", Hms(10, 17, 42, 250), -5h, 19062.25f},
        {"5:45 ahead", Hms(10, 17, 42, 250), 5h + 45min, 57762.25f},
        {"ahead past midnight", Hms(10, 17, 42, 250), 14h, 1062.25f},
        {"behind past midnight", Hms(1, 0, 0, 500), -2h, 82800.5f},
        {"midnight", Hms(0, 0, 0), 0s, 0.0f},
        {"a few ms past midnight", Hms(0, 0, 0, 4), 0s, 0.004f},
        {"noon and 8 ms", Hms(12, 0, 0, 8), 0s, 43200.0078125f}, // the float nearest 43200.008
        {"late and 125 ms", Hms(23, 59, 59, 125), 0s, 86399.125f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemRandom::TimeOfDay(At(c.utc), c.offset), c.expected) << c.name;
    }
    // An instant before 1970 is a time of day as well.
    EXPECT_EQ(SystemRandom::TimeOfDay(Clock::time_point(-1500ms), 0s), 86398.5f);
}

// Readings 8 ms apart, within one second, at any time of day: each new game's
// seed is another.
TEST(TimeOfDay, ReadingsAFewMillisecondsApartDiffer) {
    for (const auto start : {Hms(0, 0, 1), Hms(10, 17, 42), Hms(18, 12, 16), Hms(23, 59, 58)}) {
        std::optional<float> before;
        for (auto t = start; t < start + 1s; t += 8ms) {
            const float now = SystemRandom::TimeOfDay(At(t), 0s);
            if (before) {
                ASSERT_GT(now, *before) << "at " << t.count() << " ms past midnight";
            }
            before = now;
        }
    }
}

// The generator takes the seed's whole bit pattern: a seed that differs from
// another in any one bit, the lowest included, gives other draws.
TEST(SystemRandom, SeedsDifferingInOneBitGiveOtherDraws) {
    const auto draws = [](float seed) {
        SystemRandom random;
        random.Randomize(seed);
        return std::vector<float>{random.Rnd(), random.Rnd(), random.Rnd()};
    };
    const float seed = 37062.25f; // 10:17:42.250
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(seed);
    const std::vector<float> base = draws(seed);
    for (int bit = 0; bit < 32; ++bit) {
        const float other = std::bit_cast<float>(bits ^ (std::uint32_t{1} << bit));
        ASSERT_FALSE(std::isnan(other));
        EXPECT_NE(draws(other), base) << "bit " << bit;
    }
    EXPECT_NE(draws(std::nextafter(seed, 0.0f)), base);
}

namespace {

// The real generator, seeded from a fake clock that moves by `step` at each
// reading, as if the player chose "N&eu Starten" again and again.
struct ClockedPlatform : tessimo::testing::FakePlatform {
    Clock::time_point now;
    std::chrono::milliseconds step;
    std::chrono::seconds offset;
    SystemRandom random;

    float Timer() override {
        const float reading = SystemRandom::TimeOfDay(now, offset);
        now += step;
        FakePlatform::Timer(); // recorded as a call
        return reading;
    }
    void Randomize(float seed) override {
        FakePlatform::Randomize(seed);
        random.Randomize(seed);
    }
    float Rnd() override { return random.Rnd(); }
};

} // namespace

TEST(NewGame, GamesStartedWithinOneSecondHideDifferentNumbers) {
    // 20 games 8 ms apart, all within 10:17:42, in a zone an hour ahead.
    ClockedPlatform platform;
    platform.now = At(Hms(9, 17, 42, 250));
    platform.step = 8ms;
    platform.offset = 1h;
    std::set<std::string> hidden;
    Form form;
    for (int game = 0; game < 20; ++game) {
        Neu_Click(form, platform);
        hidden.insert(form.Label12.Caption);
    }
    ASSERT_EQ(platform.seeds.size(), 20u);
    EXPECT_EQ(platform.seeds.front(), 37062.25f);
    EXPECT_EQ(std::floor(platform.seeds.back()), 37062.0f) << "all within one second";
    EXPECT_EQ(std::set<float>(platform.seeds.begin(), platform.seeds.end()).size(), 20u);
    // Twenty numbers of 1000 drawn at random repeat one now and then, but
    // fewer than 15 different ones would be most unlikely.
    EXPECT_GE(hidden.size(), 15u) << "the seeds' fractions do not reach the draws";
}

namespace {

// TZ set for the block, and put back as it was.
class TimeZone {
  public:
    explicit TimeZone(const char* tz) {
        if (const char* was = std::getenv("TZ")) {
            was_ = was;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    ~TimeZone() {
        if (was_) {
            setenv("TZ", was_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> was_;
};

} // namespace

// The real clock: local time, in steps far below a second.
TEST(SystemRandom, TimerIsTheLocalTimeOfDayWithItsFraction) {
    const TimeZone kathmandu("<+0545>-5:45"); // POSIX: 5 h 45 min ahead of UTC
    const auto local = [] {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
                .count();
        return static_cast<double>((ms + (5 * 3600 + 45 * 60) * 1000) % 86400000) / 1000.0;
    };
    const double before = local();
    const float timer = SystemRandom::Timer();
    const double after = local();
    if (after >= before) { // not across midnight
        EXPECT_GE(timer, before - 0.01);
        EXPECT_LE(timer, after + 0.01);
    }

    // The reading changes long before a second is over: wait, with a
    // deadline, for the next value and look at the size of the step.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (;;) {
        const float first = SystemRandom::Timer();
        float next = first;
        while (next == first && std::chrono::steady_clock::now() < deadline) {
            next = SystemRandom::Timer();
        }
        ASSERT_NE(next, first) << "the clock stood still for 5 s";
        if (next < first) {
            continue; // midnight came between the two: take the next pair
        }
        EXPECT_LT(next - first, 0.5f) << "the reading moves in whole seconds";
        break;
    }
}
