#include "platform/system_random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace tessimo {

float SystemRandom::Timer() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    const double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                                 (fraction >= 0.0 && fraction < 1.0 ? fraction : 0.0);
    return static_cast<float>(sinceMidnight);
}

void SystemRandom::Randomize(float seed) {
    engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

float SystemRandom::Rnd() {
    const std::uint32_t bits = static_cast<std::uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace tessimo
