// The two C++20/C++17 library pieces the model and platform use that the
// libc++ of Debian's Emscripten 3.1.6 lacks: std::bit_cast and the
// floating-point std::to_chars/std::from_chars (exact, in integer arithmetic:
// decimal.h). Given to those sources with -include by the web build only, so
// model/ and platform/ stay as they are; each piece steps aside where the
// library has its own.
#pragma once

#include <bit>
#include <charconv>
#include <system_error>

#include "web/compat/decimal.h"

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_to_chars)
inline to_chars_result to_chars(char* first, char* last, double value) {
    return tessimo::compat::WriteDecimal(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return tessimo::compat::WriteDecimal(first, last, value, &format);
}
// Reads the general format whichever is asked for.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return tessimo::compat::ReadDecimal(first, last, value);
}
#endif

} // namespace std
