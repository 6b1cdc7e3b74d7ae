// The desktop's text/number conversions held to the literal table that the
// page's are held to as well (convert_cases.h): the library's, fractions included.
#include <gtest/gtest.h>

#include <cfloat>

#include "convert_cases.h"

#include "model/convert.h"

using namespace tessimo;

TEST(Convert, WholeNumbersBothWays) {
    for (int n = 0; n <= literal::kLastWhole; ++n) {
        const std::string text = literal::Digits(n);
        EXPECT_EQ(NumberOfText(text), static_cast<double>(n)) << text;
        EXPECT_EQ(TextOfNumber(n), text);
        EXPECT_EQ(TextOfNumber(*NumberOfText(text) + 1), literal::Digits(n + 1));
    }
}

TEST(Convert, ReadsFractionsAndExponentsAndRefusesTheRest) {
    for (const literal::Reading& r : literal::kReadings) {
        EXPECT_EQ(NumberOfText(r.text), r.desktop) << '"' << r.text << '"';
    }
}

TEST(Convert, WritesTheShortestText) {
    for (const literal::Writing& w : literal::kWritings) {
        EXPECT_EQ(TextOfNumber(w.value), w.desktop) << w.value;
    }
    EXPECT_EQ(TextOfNumber(DBL_MAX).size(), 309u) << "every digit of the largest double";
}
