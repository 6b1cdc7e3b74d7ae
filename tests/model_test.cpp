// The control model's start-up state, the text of an integer and the digit table
// (the attempt counter's conversions: convert_test.cpp).
#include <gtest/gtest.h>

#include <limits>

#include "literal_form.h"

#include "model/convert.h"
#include "model/digits.h"
#include "model/form.h"
#include "model/layout.h"

using namespace tessimo;

TEST(StartUp, IsTheSplashView) {
    const Form form;
    for (int n = 1; n <= kPictureCount; ++n) {
        // Picture1 alone is visible at start-up; the blank boxes 31 to 33 are hidden too until a
        // game begins.
        EXPECT_EQ(form.Picture(n).Visible, n == 1) << "Picture" << n;
    }
    for (int k = 1; k <= kImageCount; ++k) {
        EXPECT_TRUE(form.Image(k).Visible) << "Image" << k;
        EXPECT_FALSE(form.Image(k).Enabled) << "Image" << k;
    }
    EXPECT_FALSE(form.Command1.Enabled);
    EXPECT_FALSE(form.Command2.Enabled);
    EXPECT_EQ(form.Label2.Caption, "1");
    EXPECT_EQ(form.Label8.Caption, "");
    for (const Label* shown : {&form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label5,
                               &form.Label6, &form.Label7, &form.Label8}) {
        EXPECT_TRUE(shown->Visible) << shown->Caption;
    }
    // The notices of a win or a loss and the two labels without a place exist from the start, but
    // stay hidden.
    for (const Label* hidden : {&form.Label12, &form.Label13, &form.Label15, &form.Label16,
                                &form.Label17, &form.Label18, &form.Label19}) {
        EXPECT_FALSE(hidden->Visible) << hidden->Caption;
    }
    EXPECT_TRUE(form.Label4.Caption.starts_with("Programmiert von "));
    EXPECT_TRUE(form.Label5.Caption.starts_with("In Zusammenarbeit mit "));
    for (int n = kFirstLine; n <= kLastLine; ++n) {
        EXPECT_TRUE(form.Line(n).Visible) << "Line" << n;
    }
    for (const MenuItem* item : {&form.Spiel, &form.Neu, &form.Line1, &form.Ende, &form.Hilfe}) {
        EXPECT_TRUE(item->Visible && item->Enabled) << item->Caption;
    }
}

TEST(StartUp, CaptionsOfTheHiddenAndNoticeLabels) {
    const Form form;
    EXPECT_EQ(form.Label12.Caption, literal::kLabel12);
    EXPECT_EQ(form.Label13.Caption, literal::kLabel13);
    for (int n : {15, 16, 17, 18, 19, 1, 7}) {
        // LabelOf(n).member is a pointer to a member of Form, so the layout table's own link from
        // number to label is tested along with the caption.
        EXPECT_EQ((form.*layout::LabelOf(n).member).Caption, literal::LabelOf(n).caption)
            << "Label" << n;
    }
}

// Every caption of the fresh Form, the credits and the legend whole, word for word.
TEST(StartUp, EveryCaptionWordForWord) {
    const Form form;
    EXPECT_EQ(form.Caption, literal::kTitle);
    for (const literal::LabelFigure& want : literal::kLabels) {
        const Label& label = form.*layout::LabelOf(want.number).member;
        EXPECT_EQ(label.Caption, want.caption) << "Label" << want.number;
        EXPECT_EQ(label.Visible, want.shownAtStart) << "Label" << want.number;
    }
    EXPECT_EQ(form.Label12.Caption, literal::kLabel12);
    EXPECT_EQ(form.Label13.Caption, literal::kLabel13);
    EXPECT_EQ(form.Command1.Caption, literal::kOk);
    EXPECT_EQ(form.Command2.Caption, literal::kNeu);
    EXPECT_EQ(form.Spiel.Caption, literal::kMenuSpiel);
    EXPECT_EQ(form.Neu.Caption, literal::kMenuNeu);
    EXPECT_EQ(form.Line1.Caption, literal::kMenuSeparator);
    EXPECT_EQ(form.Ende.Caption, literal::kMenuEnde);
    EXPECT_EQ(form.Hilfe.Caption, literal::kMenuHilfe);
}

TEST(Legend, NumeralsOneToZeroEachAfterItsRunOfSpaces) {
    const std::string legend = Form{}.Label6.Caption;
    // 5 characters for "    1", then 78 spaces in the nine runs and 9 numerals: 5 + 78 + 9 = 92.
    ASSERT_EQ(legend.size(), 92u);
    std::string expected = "    1";
    const int runs[] = {8, 9, 8, 9, 9, 8, 9, 9, 9};
    const char digits[] = "234567890";
    for (int i = 0; i < 9; ++i) {
        // The first pass appends 8 spaces and "2", the last 9 spaces and "0". Both arrays are read
        // with the same index, so a run and its numeral must keep the same position.
        expected += std::string(runs[i], ' ') + digits[i];
    }
    EXPECT_EQ(legend, expected);
}

TEST(Form, IsAValueWhoseWritesStick) {
    Form form;
    const Form before = form;
    form.Picture(33).Visible = true;
    form.Label8.Caption = literal::kLarger;
    EXPECT_NE(form, before);
    EXPECT_TRUE(form.Picture(33).Visible);
    EXPECT_EQ(form.Label8.Caption, literal::kLarger);
    EXPECT_EQ(before.Label8.Caption, "") << "a copy is a snapshot";

    Form again = before;
    again.Picture(5).Visible = false; // already hidden: changes nothing
    EXPECT_EQ(again, before);
}

TEST(TextOfInteger, DecimalDigitsWithoutBlanksOrZeros) {
    EXPECT_EQ(TextOfInteger(0), "0");
    EXPECT_EQ(TextOfInteger(7), "7");
    EXPECT_EQ(TextOfInteger(1), "1");
    EXPECT_EQ(TextOfInteger(-12), "-12");
    // The smallest value has no positive counterpart in long long, so a conversion that simply
    // negated it would overflow.
    EXPECT_EQ(TextOfInteger(std::numeric_limits<long long>::min()), "-9223372036854775808");
    // Text is joined here, not added: three zero digits give "000", the form a three-digit guess
    // takes.
    EXPECT_EQ(TextOfInteger(0) + TextOfInteger(0) + TextOfInteger(0), "000");
}

TEST(DigitTable, PicturesAndTileOfEveryDigit) {
    // Digits 1 to 9 own pictures 3d-2 to 3d, so 9 has 25, 26 and 27. Digit 0 comes last, as if it
    // were ten: pictures 28 to 30 and tile 10.
    for (const literal::DigitRow& r : literal::kDigits) {
        SCOPED_TRACE(r.digit);
        EXPECT_EQ(DigitPicture(r.digit, 1), r.slot1);
        EXPECT_EQ(DigitPicture(r.digit, 2), r.slot2);
        EXPECT_EQ(DigitPicture(r.digit, 3), r.slot3);
        EXPECT_EQ(DigitTile(r.digit), r.tile);
        EXPECT_EQ(TileDigit(r.tile), r.digit);
    }
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(BlankBox(slot), literal::kBlankBoxes.at(static_cast<std::size_t>(slot - 1)));
    }
}

TEST(DigitTable, PictureDigitInvertsDigitPicture) {
    for (int digit = 0; digit <= 9; ++digit) {
        for (int slot = 1; slot <= 3; ++slot) {
            // All 30 digit pictures go there and back, so no two pairs of digit and slot can share
            // a picture.
            EXPECT_EQ(PictureDigit(DigitPicture(digit, slot)), (SlotDigit{slot, digit}));
        }
    }
    // The border between 9 and 0 is checked at compile time, which also requires PictureDigit to
    // stay usable in constant expressions.
    static_assert(PictureDigit(27) == SlotDigit{3, 9});
    static_assert(PictureDigit(28) == SlotDigit{1, 0});
}

TEST(DigitTable, BlankBoxesAndStrangersShowNoDigit) {
    // 31 to 33 are the blank boxes; 0, -1 and 34 lie just outside the numbered pictures and must
    // give no value.
    for (int n : {31, 32, 33, 0, -1, 34}) {
        EXPECT_FALSE(PictureDigit(n).has_value()) << n;
    }
}
