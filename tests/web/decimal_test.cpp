// The page's own floating-point std::to_chars/std::from_chars
// (web/compat/decimal.h), run under node: literal cases of each format and of
// what a text reads as, halfway cases decided digits beyond the 17th, and
// random doubles and texts held to this library's exact printf and strtod.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "web/compat/decimal.h"

using tessimo::compat::ReadDecimal;
using tessimo::compat::WriteDecimal;

namespace {

int failures = 0;

void Fail(const std::string& what) {
    if (++failures <= 40) {
        std::printf("FAIL %s\n", what.c_str());
    }
}

std::string Written(double value, const std::chars_format* format) {
    char text[1200];
    const auto [end, ec] = WriteDecimal(text, text + sizeof text, value, format);
    return ec == std::errc{} ? std::string(text, end) : "<too large>";
}

std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// As the standard's plain, fixed, scientific and general shortest forms give them.
struct Writing {
    double value;
    const char *plain, *fixed, *scientific, *general;
};
constexpr Writing kWritings[] = {
    {0.001, "0.001", "0.001", "1e-03", "0.001"},
    {1e-05, "1e-05", "0.00001", "1e-05", "1e-05"},
    {0.1, "0.1", "0.1", "1e-01", "0.1"},
    {0.0001, "1e-04", "0.0001", "1e-04", "0.0001"},
    {0.000125, "0.000125", "0.000125", "1.25e-04", "0.000125"},
    {1.5e-07, "1.5e-07", "0.00000015", "1.5e-07", "1.5e-07"},
    {100.0, "100", "100", "1e+02", "100"},
    {11.0, "11", "11", "1.1e+01", "11"},
    {123456.0, "123456", "123456", "1.23456e+05", "123456"},
    {1234567.0, "1234567", "1234567", "1.234567e+06", "1.234567e+06"},
    {123456789012.0, "123456789012", "123456789012", "1.23456789012e+11", "1.23456789012e+11"},
    {1e15, "1e+15", "1000000000000000", "1e+15", "1e+15"},
    {1e22, "1e+22", "10000000000000000000000", "1e+22", "1e+22"},
    // Written in full, a whole number is its exact digits.
    {1e23, "1e+23", "99999999999999991611392", "1e+23", "1e+23"},
    {2.1847062606175414e+17, "218470626061754144", "218470626061754144", "2.1847062606175414e+17",
     "2.1847062606175414e+17"},
    {0x1p-1074, "5e-324", nullptr, "5e-324", "5e-324"},
    {1.7976931348623157e308, "1.7976931348623157e+308", nullptr, "1.7976931348623157e+308",
     "1.7976931348623157e+308"},
    {0.0, "0", "0", "0e+00", "0"},
    {-0.0, "-0", "-0", "-0e+00", "-0"},
    {-2.5, "-2.5", "-2.5", "-2.5e+00", "-2.5"},
    {HUGE_VAL, "inf", "inf", "inf", "inf"},
    {-HUGE_VAL, "-inf", "-inf", "-inf", "-inf"},
};

// What std::from_chars reads: the value, how many characters, and the error.
struct Reading {
    const char* text;
    double value; // unchanged (7) where the text is no number or out of range
    int used;
    std::errc ec;
};
constexpr std::errc kOk{}, kInvalid = std::errc::invalid_argument,
                           kRange = std::errc::result_out_of_range;
const Reading kReadings[] = {
    {"3", 3.0, 1, kOk},
    {"10", 10.0, 2, kOk},
    {"-0", -0.0, 2, kOk},
    {"1.", 1.0, 2, kOk},
    {".5", 0.5, 2, kOk},
    {"00012.500e2", 1250.0, 11, kOk},
    {"1e", 1.0, 1, kOk},
    {"1e+", 1.0, 1, kOk},
    {"1e-5x", 1e-5, 4, kOk},
    {"0x10", 0.0, 1, kOk},
    {"1e400", 7, 5, kRange},
    {"1e-400", 7, 6, kRange},
    {"2e-324", 7, 6, kRange},
    {"3e-324", 0x1p-1074, 6, kOk},
    {"1.7976931348623157e308", 1.7976931348623157e308, 22, kOk},
    {"1.7976931348623159e308", 7, 22, kRange},
    {"inf", HUGE_VAL, 3, kOk},
    {"-Infinity", -HUGE_VAL, 9, kOk},
    {"", 7, 0, kInvalid},
    {"-", 7, 0, kInvalid},
    {".", 7, 0, kInvalid},
    {" 1", 7, 0, kInvalid},
    {"+1", 7, 0, kInvalid},
    {"x", 7, 0, kInvalid},
    // 0.1 and the double above it, the exact halfway point between, and a hair beyond.
    {"0.1000000000000000055511151231257827021181583404541015625", 0x1.999999999999ap-4, 57, kOk},
    {"0.100000000000000012490009027033011079765856266021728515625", 0x1.999999999999ap-4, 59, kOk},
    {"0.1000000000000000124900090270330110797658562660217285156251", 0x1.999999999999bp-4, 60, kOk},
    // Halfway between an odd and an even double: to the even one, up or down.
    {"0.100000000000000026367796834847467835061252117156982421875", 0x1.999999999999cp-4, 59, kOk},
    {"9007199254740993", 9007199254740992.0, 16, kOk},
    {"9007199254740995", 9007199254740996.0, 16, kOk},
};

void CheckWritings() {
    static constexpr std::chars_format kFixed = std::chars_format::fixed,
                                       kScientific = std::chars_format::scientific,
                                       kGeneral = std::chars_format::general;
    for (const Writing& w : kWritings) {
        const std::pair<const char*, const std::chars_format*> forms[] = {
            {w.plain, nullptr},
            {w.fixed, &kFixed},
            {w.scientific, &kScientific},
            {w.general, &kGeneral}};
        for (const auto& [want, format] : forms) {
            if (want != nullptr && Written(w.value, format) != want) {
                Fail("writing " + std::string(w.plain) + ": " + Written(w.value, format) + " for " +
                     want);
            }
        }
    }
    char tight[3];
    if (WriteDecimal(tight, tight + sizeof tight, 1234.0).ec != std::errc::value_too_large) {
        Fail("1234 fits in three characters");
    }
}

void CheckReadings() {
    for (const Reading& r : kReadings) {
        double value = 7;
        const auto [end, ec] = ReadDecimal(r.text, r.text + std::strlen(r.text), value);
        if (Bits(value) != Bits(r.value) || end - r.text != r.used || ec != r.ec) {
            Fail(std::string("reading '") + r.text + "'");
        }
    }
    // Digits beyond the 800 kept still decide a tie: 0 after the halfway point rounds to even.
    std::string halfway = "0.100000000000000012490009027033011079765856266021728515625";
    const std::string zeros(900, '0');
    for (const auto& [text, want] : {std::pair{halfway + zeros, 0x1.999999999999ap-4},
                                     std::pair{halfway + zeros + "1", 0x1.999999999999bp-4}}) {
        double value = 0;
        ReadDecimal(text.data(), text.data() + text.size(), value);
        if (value != want) {
            Fail("reading a long halfway text");
        }
    }
}

// Random doubles and every power of two: the plain form reads back as the
// same double (by this library's strtod); printf's correctly rounded
// scientific form of the fewest digits that read back is never shorter, and
// where ours is scientific with as many digits, it is the same text.
void CheckRandomWritings() {
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 5000; ++i) {
        std::uint64_t bits = random();
        if (i < 2046) {
            bits = static_cast<std::uint64_t>(i + 1) << 52; // 2^-1022 .. 2^1023
        }
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const std::string text = Written(value, nullptr);
        if (Bits(std::strtod(text.c_str(), nullptr)) != Bits(value)) {
            Fail("round trip of " + text);
            continue;
        }
        char printed[64];
        for (int precision = 1; precision <= 17; ++precision) {
            std::snprintf(printed, sizeof printed, "%.*e", precision - 1, value);
            if (std::strtod(printed, nullptr) == value) {
                break;
            }
        }
        const std::string shortest = printed;
        if (text.size() > shortest.size()) {
            Fail(text + " is longer than " + shortest);
        }
        if (text.find('e') != std::string::npos && text.size() == shortest.size() &&
            text != shortest) {
            Fail(text + " is not the nearest, " + shortest);
        }
    }
}

// Random texts of up to 40 digits with exponents far out: the same double as strtod.
void CheckRandomReadings() {
    std::mt19937_64 random(1224);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int count = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k) {
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 2) {
            text.insert(random() % text.size(), ".");
        }
        text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        double value = 0;
        const auto [end, ec] = ReadDecimal(text.data(), text.data() + text.size(), value);
        const double want = std::strtod(text.c_str(), nullptr);
        const bool outside =
            want == 0 ? text.find_first_of("123456789") < text.find('e') : std::isinf(want);
        if (outside ? ec != std::errc::result_out_of_range
                    : ec != std::errc{} || Bits(value) != Bits(want) ||
                          end != text.data() + text.size()) {
            Fail("reading " + text);
        }
    }
}

} // namespace

int main() {
    CheckWritings();
    CheckReadings();
    CheckRandomWritings();
    CheckRandomReadings();
    std::printf("%s: %d failures\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}
