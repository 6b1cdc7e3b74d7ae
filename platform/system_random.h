// The real clock and random generator behind the Platform's Timer, Randomize
// and Rnd, from the standard library.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace tessimo {

class SystemRandom {
  public:
    // Local time of day in seconds since midnight, with its fraction.
    static float Timer();
    // The time of day of the instant `now` where clocks are `utcOffset` ahead
    // of UTC: seconds since midnight with the fraction, as Timer gives it.
    static float TimeOfDay(std::chrono::system_clock::time_point now,
                           std::chrono::seconds utcOffset);
    // The seed's bit pattern becomes the generator's state: equal readings give equal draws.
    void Randomize(float seed);
    // A multiple of 2^-24 in [0, 1): 24 random bits, exact in a float, never 1.0.
    float Rnd();

  private:
    std::mt19937 engine_{5489u};
};

} // namespace tessimo
