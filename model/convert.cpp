#include "model/convert.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tessimo {

std::string TextOfInteger(long long value) {
    std::array<char, 24> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ec; // 24 characters hold every long long
    return std::string(buf.data(), end);
}

std::optional<double> NumberOfText(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // "1x" stops before last, "1e999" sets ec, and "inf" or "nan" parse in full, so only isfinite
    // rejects them.
    if (text.empty() || ec != std::errc{} || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string TextOfNumber(double value) {
    // 1e308 written out in full needs 309 digits; fixed keeps whole numbers plain.
    std::array<char, 400> buf{};
    const bool whole = std::isfinite(value) && value == std::trunc(value);
    auto [end, ec] =
        whole ? std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed)
              : std::to_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc{}) {
        return {}; // a value this library does not write (the page's writes whole numbers only)
    }
    std::string text(buf.data(), end);
    return text == "-0" ? "0" : text;
}

} // namespace tessimo
