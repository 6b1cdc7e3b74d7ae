// The page's text/number conversions, the model's own compiled with the page's
// whole-number std::to_chars/std::from_chars (web/compat/std20.h), held under
// node to the literal table the desktop's are held to as well: a fraction, an
// exponent or a number of more than 15 digits gives no number and no text.
#include <cstdio>
#include <string>

#include "model/convert.h"
#include "tests/convert_cases.h"
#include "web/compat/std20.h"

using namespace tessimo;

namespace {

int failures = 0;

void Expect(bool holds, const std::string& what) {
    if (!holds) {
        ++failures;
        std::printf("FAIL %s\n", what.c_str());
    }
}

std::string Shown(std::optional<double> number) {
    return number ? TextOfInteger(static_cast<long long>(*number)) : "no number";
}

} // namespace

int main() {
    for (int n = 0; n <= literal::kLastWhole; ++n) {
        const std::string text = literal::Digits(n);
        Expect(NumberOfText(text) == n, "reading " + text + ": " + Shown(NumberOfText(text)));
        Expect(TextOfNumber(n) == text, "writing " + text + ": " + TextOfNumber(n));
        const std::string next = TextOfNumber(NumberOfText(text).value_or(-1) + 1);
        Expect(next == literal::Digits(n + 1), "counting on from " + text + ": " + next);
    }
    for (const literal::Reading& r : literal::kReadings) {
        Expect(NumberOfText(r.text) == r.page,
               "reading \"" + std::string(r.text) + "\": " + Shown(NumberOfText(r.text)));
    }
    for (const literal::Writing& w : literal::kWritings) {
        Expect(TextOfNumber(w.value) == w.page,
               "writing " + std::string(w.desktop) + ": \"" + TextOfNumber(w.value) + "\"");
    }
    // Beneath NumberOfText: a fraction or an exponent is an error of its own,
    // never its whole part read with the rest left over.
    for (const std::string text : {"0.5", "12.", "2e3", "7E1"}) {
        double value = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        Expect(ec == std::errc::invalid_argument && end == text.data() && value == -1,
               "from_chars(\"" + text + "\") reads " + TextOfInteger(end - text.data()) +
                   " characters");
    }
    std::printf("%s: %d failures\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}
