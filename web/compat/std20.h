// The two C++20/C++17 library pieces the model and platform use that the
// libc++ of Debian's Emscripten 3.1.6 lacks: std::bit_cast and the
// floating-point std::to_chars/std::from_chars. Given to those sources with
// -include by the web build only, so model/ and platform/ stay as they are;
// each piece steps aside where the library has its own.
#pragma once

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_to_chars)
// Shortest text that reads back as the same value; `fixed` writes whole
// numbers without a point or an exponent.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    char text[400];
    if (format == chars_format::fixed) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, value);
            if (std::strtod(text, nullptr) == value) {
                break;
            }
        }
    }
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(last - first)) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, text, length);
    return {first + length, errc{}};
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return to_chars(first, last, value, chars_format::general);
}

// The longest prefix of the form -?digits[.digits][(e|E)[+-]digits], read as
// a double; no blanks, no "+", no hexadecimal, as std::from_chars reads.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* p = first;
    auto digits = [&] {
        const char* start = p;
        while (p != last && std::isdigit(static_cast<unsigned char>(*p))) {
            ++p;
        }
        return p - start;
    };
    if (p != last && *p == '-') {
        ++p;
    }
    auto mantissa = digits();
    if (p != last && *p == '.') {
        ++p;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return {first, errc::invalid_argument};
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* mark = p++;
        if (p != last && (*p == '+' || *p == '-')) {
            ++p;
        }
        if (digits() == 0) {
            p = mark; // an "e" without digits is not part of the number
        }
    }
    const std::string text(first, p);
    value = std::strtod(text.c_str(), nullptr);
    if (std::isinf(value)) {
        return {p, errc::result_out_of_range};
    }
    return {p, errc{}};
}
#endif

} // namespace std
