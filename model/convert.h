// Conversions between captions and numbers, as the event procedures apply them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessimo {

// Decimal digits of the value, "-" only for negatives, no blanks, no leading zeros.
std::string TextOfInteger(long long value);

// The text read as a decimal number. The whole text must be one: an optional
// "-", digits with an optional fraction and exponent, nothing before or after.
// Anything else (empty, blanks, letters, "1x") gives no value.
std::optional<double> NumberOfText(std::string_view text);

// Shortest decimal text that reads back as the same double. Whole numbers
// never carry a point or an exponent (11.0 -> "11"). Where the library's
// std::to_chars refuses the value (the page's writes whole numbers only,
// web/compat/std20.h), the text is empty.
std::string TextOfNumber(double value);

} // namespace tessimo
