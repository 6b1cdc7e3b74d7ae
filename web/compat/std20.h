// The C++20/C++17 library pieces the model and platform use that the libc++
// of Debian's Emscripten 3.1.6 lacks: std::bit_cast, and std::to_chars and
// std::from_chars for double, as wide as the game needs them. The game
// converts only the attempt counter, a whole number from 1 to 11: these write
// and read whole numbers of up to 15 digits, and refuse anything else with an
// error (a fraction, an exponent, a larger number), never writing or reading
// it as some other number. Given to those sources with -include by the web
// build only, so model/ and platform/ stay as they are; each piece steps aside
// where the library has its own.
#pragma once

#include <bit>
#include <charconv>
#include <system_error>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_to_chars)
// Whole numbers of up to 15 digits: every one is a double, exactly.
inline constexpr long long kTessimoWholeLimit = 1'000'000'000'000'000;

// The number's decimal digits, "-" for a negative one; invalid_argument for
// anything but a whole number of up to 15 digits, whichever format is asked for.
inline to_chars_result to_chars(char* first, char* last, double value,
                                chars_format = chars_format::general) {
    if (!(value > -kTessimoWholeLimit && value < kTessimoWholeLimit) ||
        value != static_cast<double>(static_cast<long long>(value))) {
        return {last, errc::invalid_argument};
    }
    return to_chars(first, last, static_cast<long long>(value));
}

// An optional "-" and up to 15 digits; invalid_argument where a fraction or an
// exponent follows them, result_out_of_range for more digits.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    long long whole = 0;
    const from_chars_result read = from_chars(first, last, whole);
    if (read.ec != errc{}) {
        return read;
    }
    if (read.ptr != last && (*read.ptr == '.' || *read.ptr == 'e' || *read.ptr == 'E')) {
        return {first, errc::invalid_argument};
    }
    if (whole <= -kTessimoWholeLimit || whole >= kTessimoWholeLimit) {
        return {first, errc::result_out_of_range};
    }
    value = static_cast<double>(whole);
    return read;
}
#endif

} // namespace std
