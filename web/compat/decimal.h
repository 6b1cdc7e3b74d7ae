// Exact conversions between doubles and decimal text, for a library that has
// no floating-point <charconv>: integer arithmetic only, so that the page
// carries neither printf nor strtod. Short numbers take a fast path; every
// other one is worked out exactly with big integers.
//
//   ReadDecimal   as std::from_chars(first, last, value) reads
//   WriteDecimal  as std::to_chars(first, last, value[, format]) writes
#pragma once

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace tessimo::compat {

// A non-negative integer of up to 4096 bits, 32-bit limbs from the least significant.
class Big {
  public:
    static constexpr int kLimbs = 128;

    explicit Big(std::uint64_t value = 0) {
        limb_[0] = static_cast<std::uint32_t>(value);
        limb_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limb_[1] != 0 ? 2 : limb_[0] != 0 ? 1 : 0;
    }
    static Big PowerOfTen(int exponent) {
        Big b(1);
        b.MulPowerOfTen(exponent);
        return b;
    }

    bool IsZero() const { return size_ == 0; }
    int Bits() const { return size_ == 0 ? 0 : 32 * size_ - std::countl_zero(limb_[size_ - 1]); }
    bool Bit(int i) const {
        return i >= 0 && i < 32 * size_ && (limb_[i / 32] >> (i % 32) & 1) != 0;
    }
    bool AnyBelow(int i) const {
        for (int k = 0; k < size_ && 32 * k < i; ++k) {
            const int n = i - 32 * k;
            if ((n >= 32 ? limb_[k] : limb_[k] & ((1u << n) - 1)) != 0) {
                return true;
            }
        }
        return false;
    }
    // The 64 bits from bit `from` upwards.
    std::uint64_t Window(int from) const {
        std::uint64_t out = 0;
        for (int i = 63; i >= 0; --i) {
            out = out << 1 | (Bit(from + i) ? 1 : 0);
        }
        return out;
    }

    void MulAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            carry += static_cast<std::uint64_t>(limb_[i]) * factor;
            limb_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) {
            limb_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }
    void MulPowerOfTen(int exponent) {
        for (; exponent >= 9; exponent -= 9) {
            MulAdd(1000000000u, 0);
        }
        std::uint32_t rest = 1;
        while (exponent-- > 0) {
            rest *= 10;
        }
        MulAdd(rest, 0);
    }
    // Divides by `divisor`, returns the remainder.
    std::uint32_t DivSmall(std::uint32_t divisor) {
        std::uint64_t rest = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            rest = rest << 32 | limb_[i];
            limb_[i] = static_cast<std::uint32_t>(rest / divisor);
            rest %= divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(rest);
    }
    void ShiftLeft(int bits) {
        const int limbs = bits / 32, rest = bits % 32;
        for (int i = size_ + limbs; i >= 0; --i) {
            const int from = i - limbs;
            const std::uint32_t high = from >= 0 && from < size_ ? limb_[from] : 0;
            const std::uint32_t low = from >= 1 && from - 1 < size_ ? limb_[from - 1] : 0;
            limb_[i] = rest == 0 ? high : high << rest | low >> (32 - rest);
        }
        size_ += limbs + 1;
        Trim();
    }
    int Compare(const Big& other) const {
        if (size_ != other.size_) {
            return size_ < other.size_ ? -1 : 1;
        }
        for (int i = size_ - 1; i >= 0; --i) {
            if (limb_[i] != other.limb_[i]) {
                return limb_[i] < other.limb_[i] ? -1 : 1;
            }
        }
        return 0;
    }
    void Subtract(const Big& other) { // other <= *this
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const std::int64_t d = static_cast<std::int64_t>(limb_[i]) -
                                   (i < other.size_ ? other.limb_[i] : 0) - borrow;
            limb_[i] = static_cast<std::uint32_t>(d);
            borrow = d < 0 ? 1 : 0;
        }
        Trim();
    }
    // *this / divisor, the remainder left in *this: bit by bit, for the rare long numbers.
    Big DivideBy(const Big& divisor) {
        Big quotient, rest;
        for (int i = Bits() - 1; i >= 0; --i) {
            rest.ShiftLeft(1);
            if (Bit(i)) {
                rest.limb_[0] |= 1;
                rest.size_ = rest.size_ == 0 ? 1 : rest.size_;
            }
            if (rest.Compare(divisor) >= 0) {
                rest.Subtract(divisor);
                quotient.SetBit(i);
            }
        }
        *this = rest;
        return quotient;
    }

  private:
    void Trim() {
        while (size_ > 0 && limb_[size_ - 1] == 0) {
            --size_;
        }
    }
    void SetBit(int i) {
        while (size_ <= i / 32) {
            limb_[size_++] = 0;
        }
        limb_[i / 32] |= 1u << (i % 32);
    }

    std::uint32_t limb_[kLimbs + 1] = {};
    int size_ = 0;
};

// (q + a fraction that is non-zero if `sticky`) * 2^k, rounded to the nearest
// double, ties to even, subnormals included; q has at least 55 bits whenever
// sticky is set.
inline double RoundToDouble(const Big& q, int k, bool sticky) {
    const int bits = q.Bits();
    const int drop = std::max(bits - 53, -1074 - k);
    if (drop <= 0) {
        return std::ldexp(static_cast<double>(q.Window(0)), k);
    }
    std::uint64_t mantissa = q.Window(drop) & ((std::uint64_t{1} << 53) - 1);
    const bool half = q.Bit(drop - 1);
    if (half && (sticky || q.AnyBelow(drop - 1) || (mantissa & 1) != 0)) {
        ++mantissa;
    }
    return std::ldexp(static_cast<double>(mantissa), k + drop);
}

// A decimal significand as digits (most significant first, no leading zero)
// and the power of ten of its last digit.
struct Digits {
    static constexpr int kMax = 800; // more than the 767 that can decide a double's rounding
    char digit[kMax + 2] = {};
    int count = 0;
    int exponent = 0;
};

// The double nearest to digits * 10^exponent; ±infinity above the range, 0 below it.
inline double ToDouble(const Digits& d) {
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (d.count == 0) {
        return 0.0;
    }
    const int lead = d.exponent + d.count - 1; // the power of ten of the first digit
    if (lead > 309) {
        return HUGE_VAL;
    }
    if (lead < -325) {
        return 0.0;
    }
    Big m;
    for (int i = 0; i < d.count; ++i) {
        m.MulAdd(10, static_cast<std::uint32_t>(d.digit[i]));
    }
    // Both operands exact, so one operation rounds correctly.
    if (d.count <= 15 && d.exponent >= -22 && d.exponent <= 22) {
        const double exact = static_cast<double>(m.Window(0));
        return d.exponent >= 0 ? exact * kExact[d.exponent] : exact / kExact[-d.exponent];
    }
    if (d.exponent >= 0) {
        m.MulPowerOfTen(d.exponent);
        return RoundToDouble(m, 0, false);
    }
    const Big divisor = Big::PowerOfTen(-d.exponent);
    const int shift = std::max(0, divisor.Bits() - m.Bits() + 56);
    m.ShiftLeft(shift);
    const Big q = m.DivideBy(divisor);
    return RoundToDouble(q, -shift, !m.IsZero());
}

inline bool SameLetters(const char* first, const char* last, const char* word) {
    for (; *word != 0; ++first, ++word) {
        if (first == last || (*first | 0x20) != *word) {
            return false;
        }
    }
    return true;
}

// As std::from_chars(first, last, value) for chars_format::general.
inline std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    p += negative ? 1 : 0;
    auto finish = [&](double magnitude, const char* end) -> std::from_chars_result {
        value = negative ? -magnitude : magnitude;
        return {end, std::errc{}};
    };
    if (SameLetters(p, last, "inf")) {
        return finish(HUGE_VAL, p + (SameLetters(p, last, "infinity") ? 8 : 3));
    }
    if (SameLetters(p, last, "nan")) {
        const char* end = p + 3;
        if (end != last && *end == '(') { // nan(letters, digits and _)
            const char* q = end + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) {
                ++q;
            }
            end = q != last && *q == ')' ? q + 1 : end;
        }
        return finish(std::nan(""), end);
    }
    Digits d;
    bool anyDigit = false, truncated = false, point = false;
    for (; p != last; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        if (*p < '0' || *p > '9') {
            break;
        }
        anyDigit = true;
        const int digit = *p - '0';
        if (d.count == 0 && digit == 0) {
            d.exponent -= point ? 1 : 0; // a leading zero
        } else if (d.count < Digits::kMax) {
            d.digit[d.count++] = static_cast<char>(digit);
            d.exponent -= point ? 1 : 0;
        } else {
            truncated = truncated || digit != 0;
            d.exponent += point ? 0 : 1;
        }
    }
    if (!anyDigit) {
        return {first, std::errc::invalid_argument};
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool minus = q != last && *q == '-';
        q += q != last && (*q == '-' || *q == '+') ? 1 : 0;
        if (q != last && *q >= '0' && *q <= '9') {
            int exponent = 0;
            for (; q != last && *q >= '0' && *q <= '9'; ++q) {
                exponent = std::min(exponent * 10 + (*q - '0'), 100000);
            }
            d.exponent += minus ? -exponent : exponent;
            p = q;
        }
    }
    if (truncated) { // a last digit 1 stands for the non-zero digits cut off
        d.digit[d.count++] = 1;
        d.exponent -= 1;
    }
    const double magnitude = ToDouble(d);
    if (std::isinf(magnitude) || (magnitude == 0.0 && d.count != 0)) {
        return {p, std::errc::result_out_of_range};
    }
    return finish(magnitude, p);
}

// The exact digits of a finite positive double.
inline Digits ExactDigits(double value) {
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    const int field = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = field == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int power = (field == 0 ? 1 : field) - 1075; // value = mantissa * 2^power
    Big n(mantissa);
    Digits d;
    if (power >= 0) {
        n.ShiftLeft(power);
    } else {
        for (int i = 0; i < -power; ++i) {
            n.MulAdd(5, 0); // m / 2^k = m * 5^k / 10^k
        }
        d.exponent = power;
    }
    char reversed[800];
    int count = 0;
    while (!n.IsZero()) {
        std::uint32_t chunk = n.DivSmall(1000000000u);
        for (int i = 0; i < 9 && (chunk != 0 || !n.IsZero()); ++i) {
            reversed[count++] = static_cast<char>(chunk % 10);
            chunk /= 10;
        }
    }
    int zeros = 0;
    while (zeros < count && reversed[zeros] == 0) {
        ++zeros; // trailing zeros of the significand go into the exponent
    }
    d.exponent += zeros;
    for (int i = count - 1; i >= zeros; --i) {
        d.digit[d.count++] = reversed[i];
    }
    return d;
}

// The first `precision` digits of `exact`, one unit of the last added if `up`.
inline Digits Cut(const Digits& exact, int precision, bool up) {
    Digits r;
    r.count = precision;
    r.exponent = exact.exponent + exact.count - precision;
    for (int i = 0; i < precision; ++i) {
        r.digit[i] = exact.digit[i];
    }
    if (up) {
        int i = precision - 1;
        for (; i >= 0 && r.digit[i] == 9; --i) {
            r.digit[i] = 0;
        }
        if (i < 0) { // 99.9 -> 100: one digit, a power of ten higher
            r.digit[0] = 1;
            r.count = 1;
            r.exponent += precision;
        } else {
            ++r.digit[i];
        }
    }
    while (r.count > 1 && r.digit[r.count - 1] == 0) {
        --r.count;
        ++r.exponent;
    }
    return r;
}

// The fewest significant digits that read back as `value` (finite, positive),
// and of those the nearest.
inline Digits Shortest(double value) {
    const Digits exact = ExactDigits(value);
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    // At a power of two the doubles below lie closer than those above.
    const bool narrowBelow = (bits & ((std::uint64_t{1} << 52) - 1)) == 0 && (bits >> 52) > 1;
    for (int precision = 1; precision < exact.count; ++precision) {
        const int next = exact.digit[precision];
        bool more = false;
        for (int i = precision + 1; i < exact.count && !more; ++i) {
            more = exact.digit[i] != 0;
        }
        const bool up = next > 5 || (next == 5 && (more || exact.digit[precision - 1] % 2 != 0));
        const Digits nearest = Cut(exact, precision, up);
        if (ToDouble(nearest) == value) {
            return nearest;
        }
        if (!up && narrowBelow) { // the nearest fell short below; the one above may not
            const Digits above = Cut(exact, precision, true);
            if (ToDouble(above) == value) {
                return above;
            }
        }
    }
    return exact;
}

// Writes characters up to `last`, and says whether they fitted.
struct Out {
    char* at;
    char* last;
    bool Put(char c) {
        if (at == last) {
            return false;
        }
        *at++ = c;
        return true;
    }
    bool Put(const char* text) {
        for (; *text != 0; ++text) {
            if (!Put(*text)) {
                return false;
            }
        }
        return true;
    }
};

inline int FixedLength(const Digits& d) {
    const int lead = d.exponent + d.count - 1;
    const int whole = lead >= 0 ? lead + 1 : 1;
    const int decimals = d.exponent < 0 ? -d.exponent : 0;
    return whole + (decimals > 0 ? 1 + decimals : 0);
}

inline int ScientificLength(const Digits& d) {
    const int lead = d.exponent + d.count - 1;
    const int power = lead < 0 ? -lead : lead;
    return d.count + (d.count > 1 ? 1 : 0) + 2 + (power >= 100 ? 3 : 2);
}

inline bool WriteFixed(Out& out, const Digits& d) {
    const int lead = d.exponent + d.count - 1;
    bool ok = true;
    for (int p = std::max(lead, 0); p >= 0 && ok; --p) { // the whole part
        const int i = lead - p;
        ok = out.Put(static_cast<char>('0' + (i >= 0 && i < d.count ? d.digit[i] : 0)));
    }
    if (d.exponent < 0 && ok) {
        ok = out.Put('.');
        for (int p = -1; p >= d.exponent && ok; --p) {
            const int i = lead - p;
            ok = out.Put(static_cast<char>('0' + (i >= 0 && i < d.count ? d.digit[i] : 0)));
        }
    }
    return ok;
}

inline bool WriteScientific(Out& out, const Digits& d) {
    const int lead = d.exponent + d.count - 1;
    bool ok = out.Put(static_cast<char>('0' + d.digit[0]));
    if (d.count > 1 && ok) {
        ok = out.Put('.');
        for (int i = 1; i < d.count && ok; ++i) {
            ok = out.Put(static_cast<char>('0' + d.digit[i]));
        }
    }
    const int power = lead < 0 ? -lead : lead;
    char tail[6] = {'e', lead < 0 ? '-' : '+'};
    int n = 2;
    if (power >= 100) {
        tail[n++] = static_cast<char>('0' + power / 100);
    }
    tail[n++] = static_cast<char>('0' + power / 10 % 10);
    tail[n++] = static_cast<char>('0' + power % 10);
    tail[n] = 0;
    return ok && out.Put(tail);
}

// As std::to_chars(first, last, value), and with chars_format::fixed,
// scientific or general when `format` is given.
inline std::to_chars_result WriteDecimal(char* first, char* last, double value,
                                         const std::chars_format* format = nullptr) {
    Out out{first, last};
    bool ok = !std::signbit(value) || out.Put('-');
    const double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        ok = ok && out.Put("nan");
    } else if (std::isinf(value)) {
        ok = ok && out.Put("inf");
    } else if (magnitude == 0.0) {
        ok = ok && (format != nullptr && *format == std::chars_format::scientific ? out.Put("0e+00")
                                                                                  : out.Put('0'));
    } else if (ok) {
        const Digits d = Shortest(magnitude);
        // Written in full, a whole number has as many digits whichever they
        // are, so its exact ones are the nearest; any other number's shortest
        // digits end after the point.
        const Digits& fixed = magnitude == std::trunc(magnitude) ? ExactDigits(magnitude) : d;
        const int lead = d.exponent + d.count - 1;
        bool scientific = false;
        if (format == nullptr) {
            scientific = ScientificLength(d) < FixedLength(fixed);
        } else if (*format == std::chars_format::general) {
            scientific = lead < -4 || lead >= 6;
        } else {
            scientific = *format == std::chars_format::scientific;
        }
        ok = scientific ? WriteScientific(out, d) : WriteFixed(out, fixed);
    }
    if (!ok) {
        return {last, std::errc::value_too_large};
    }
    return {out.at, std::errc{}};
}

} // namespace tessimo::compat
