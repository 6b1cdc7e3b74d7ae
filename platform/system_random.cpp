#include "platform/system_random.h"

#include <bit>
#include <ctime>

namespace tessimo {

float SystemRandom::Timer() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local); // the zone's offset at this instant, summer time included
    return TimeOfDay(now, std::chrono::seconds(local.tm_gmtoff));
}

float SystemRandom::TimeOfDay(std::chrono::system_clock::time_point now,
                              std::chrono::seconds utcOffset) {
    using Day = std::chrono::duration<std::int64_t, std::ratio<86400>>;
    auto sinceMidnight = (now.time_since_epoch() + utcOffset) % Day(1);
    if (sinceMidnight < sinceMidnight.zero()) { // an instant before 1970
        sinceMidnight += Day(1);
    }
    // Exact in double; the one rounding is to the float Timer gives.
    return static_cast<float>(std::chrono::duration<double>(sinceMidnight).count());
}

void SystemRandom::Randomize(float seed) {
    engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

float SystemRandom::Rnd() {
    const std::uint32_t bits = static_cast<std::uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace tessimo
