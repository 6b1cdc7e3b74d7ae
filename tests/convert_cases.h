// What the text/number conversions give in each edition, written out by hand:
// the desktop's are the library's, the page's read and write whole numbers of
// up to 15 digits only (web/compat/std20.h) and refuse the rest. Held by
// convert_test.cpp (desktop, GoogleTest) and web/convert_test.cpp (the page,
// under node), each to its own column.
#pragma once

#include <limits>
#include <optional>
#include <string>

namespace tessimo::literal {

// Whole numbers 0 ... kLastWhole read and write alike in both.
inline constexpr int kLastWhole = 1000;

struct Reading {
    const char* text;
    std::optional<double> desktop, page; // none: no number
};
inline const Reading kReadings[] = {
    {"10", 10.0, 10.0},
    {"011", 11.0, 11.0},
    {"-3", -3.0, -3.0},
    {"999999999999999", 999999999999999.0, 999999999999999.0},
    // A fraction or an exponent: the page refuses it rather than read a part.
    {"0.5", 0.5, std::nullopt},
    {"10.0", 10.0, std::nullopt},
    {"1.", 1.0, std::nullopt},
    {".5", 0.5, std::nullopt},
    {"2e3", 2000.0, std::nullopt},
    {"1E2", 100.0, std::nullopt},
    // More than 15 digits: beyond what the page reads.
    {"1000000000000000", 1e15, std::nullopt},
    // No number in either.
    {"", std::nullopt, std::nullopt},
    {" ", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"1x", std::nullopt, std::nullopt},
    {" 1", std::nullopt, std::nullopt},
    {"1 ", std::nullopt, std::nullopt},
    {"Label12", std::nullopt, std::nullopt},
    {"1e999", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"--1", std::nullopt, std::nullopt},
    {"+1", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
};

struct Writing {
    double value;
    const char *desktop, *page; // "": the page writes no such number
};
inline const Writing kWritings[] = {
    {11.0, "11", "11"},
    {-0.0, "0", "0"},
    {-12.0, "-12", "-12"},
    {999999999999999.0, "999999999999999", "999999999999999"},
    {1e15, "1000000000000000", ""},
    {0.5, "0.5", ""},
    {0.1, "0.1", ""},
    {-2.5, "-2.5", ""},
    {1e21, "1000000000000000000000", ""},
    {std::numeric_limits<double>::infinity(), "inf", ""},
};

// The decimal digits of a whole number 0 ... kLastWhole + 1, spelt out.
inline std::string Digits(int n) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n > 0);
    return text;
}

} // namespace tessimo::literal
