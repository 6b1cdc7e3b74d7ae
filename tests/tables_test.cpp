// The game's own tables against the figures and texts written out by hand in
// literal_form.h: the layout table and the texts table (model_test holds the
// digit table and the Form's start-up captions to the same literals). A figure moved by one pixel
// or one changed word in a table fails here, whatever the front ends draw from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "literal_form.h"
#include "model/layout.h"
#include "model/texts.h"

using namespace tessimo;

namespace {

// Turns four figures into one string, so that the table's and the literals' different types can be
// compared with each other and a failure prints all four numbers. The separators keep 1, 23 apart
// from 12, 3.
std::string Show(int left, int top, int width, int height) {
    return std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(width) + ", " +
           std::to_string(height);
}
std::string Show(layout::Twips t) {
    return Show(t.left, t.top, t.width, t.height);
}
// The argument's type picks the overload. The figures pass through unscaled, so both sides must
// use the same unit.
std::string Show(literal::Rect r) {
    return Show(r.left, r.top, r.width, r.height);
}

} // namespace

TEST(LayoutTable, ClientAreaAndUnit) {
    // Show compares figures without converting them by this unit, so the unit needs a check of its
    // own.
    EXPECT_EQ(layout::kTwipsPerPixel, literal::kTwipsPerPixel);
    EXPECT_EQ(Show(layout::kClient), Show(literal::kClient));
}

TEST(LayoutTable, EverySlotIsItsSquare) {
    for (std::size_t s = 0; s < literal::kSlotPlaces.size(); ++s) {
        EXPECT_EQ(Show(layout::kSlotPlaces.at(s)), Show(literal::kSlotPlaces[s]))
            << "slot " << s + 1;
    }
}

TEST(LayoutTable, EveryPictureBoxStandsInItsSlot) {
    // Slot by slot, the boxes of the digit table and the blank box.
    for (const literal::DigitRow& row : literal::kDigits) {
        int slot = 1;
        for (int picture : {row.slot1, row.slot2, row.slot3}) {
            EXPECT_EQ(layout::PictureSlot(picture), slot) << "Picture" << picture;
            EXPECT_EQ(Show(layout::PicturePlace(picture)), Show(literal::kSlotPlaces.at(slot - 1)))
                << "Picture" << picture;
            ++slot;
        }
    }
    for (int slot = 1; slot <= 3; ++slot) {
        const int blank = literal::kBlankBoxes.at(slot - 1);
        EXPECT_EQ(layout::PictureSlot(blank), slot) << "Picture" << blank;
        EXPECT_EQ(Show(layout::PicturePlace(blank)), Show(literal::kSlotPlaces.at(slot - 1)))
            << "Picture" << blank;
    }
}

TEST(LayoutTable, EveryTileStandsAtItsPlace) {
    for (int k = 1; k <= kImageCount; ++k) {
        // k is the Image number, not the digit on the tile; Image1 is compared with the entry at
        // index 0.
        EXPECT_EQ(Show(layout::TilePlace(k)), Show(literal::kTiles.at(k - 1))) << "Image" << k;
    }
}

TEST(LayoutTable, BothButtonsStandAtTheirPlaces) {
    EXPECT_EQ(Show(layout::kCommand1Place), Show(literal::kCommand1Place));
    EXPECT_EQ(Show(layout::kCommand2Place), Show(literal::kCommand2Place));
}

TEST(LayoutTable, EveryLabelHasItsPlaceFontAndWrapping) {
    std::set<int> numbers;
    for (const layout::LabelPlace& place : layout::kLabels) {
        numbers.insert(place.number);
    }
    // Comparing whole sets catches a missing label as well as an extra one, whatever the table's
    // order. The numbers have gaps: 9, 10, 11 and 14 must not appear.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 15, 16, 17, 18, 19}));
    for (const literal::LabelFigure& want : literal::kLabels) {
        // Adds the label's name to any failure in this round, since the three checks below carry
        // no message of their own.
        SCOPED_TRACE("Label" + std::to_string(want.number));
        const layout::LabelPlace& place = layout::LabelOf(want.number);
        EXPECT_EQ(Show(place.rect), Show(want.place));
        // The two Font enums are separate types, so each side is reduced to whether it is Large
        // and those answers are compared.
        EXPECT_EQ(place.font == layout::Font::Large, want.font == literal::Font::Large);
        EXPECT_EQ(place.wraps, want.wraps);
    }
}

TEST(LayoutTable, EveryLineRunsBetweenItsEnds) {
    // Stops the test when the counts differ. The loop walks only the literals, so it would not
    // notice an additional line in the layout table.
    ASSERT_EQ(layout::kLines.size(), literal::kLines.size());
    for (const literal::Line& want : literal::kLines) {
        const layout::LineTwips& line =
            layout::kLines.at(layout::IndexOf(layout::kLines, want.number));
        // Confirms that the lookup gave the line asked for, before its ends are judged.
        EXPECT_EQ(line.number, want.number);
        // Here the four figures are two end points, not a place and a size. Their order counts: a
        // line with its ends swapped fails.
        EXPECT_EQ(Show(line.x1, line.y1, line.x2, line.y2),
                  Show(want.x1, want.y1, want.x2, want.y2))
            << "Line" << want.number;
    }
}

TEST(LayoutTable, TheCounterIsLightGrey) {
    EXPECT_EQ(layout::kCounterBackground, literal::kCounterBackground);
}

// Each text of the table beside the one it must be, for a table of cases.
struct TextCase {
    const char* name;
    // Views copy no text, so the strings behind them must outlive the array of cases. Comparing
    // them compares the characters, not the addresses.
    std::string_view table, literal;
};

TEST(TextsTable, EveryCaptionMessageAndTheHelpWordForWord) {
    const TextCase cases[] = {
        {"title", texts::kTitle, literal::kTitle},
        {"programmer credit", texts::kCreditProgrammer, literal::kCreditProgrammer},
        {"collaborator credit", texts::kCreditCollaborator, literal::kCreditCollaborator},
        {"legend", texts::kLegend, literal::kLegend},
        {"Label1", texts::kAttemptCaption, literal::LabelOf(1).caption},
        {"Label7", texts::kMessageCaption, literal::LabelOf(7).caption},
        {"Label15", texts::kWinFirst, literal::LabelOf(15).caption},
        {"Label17", texts::kWinLast, literal::LabelOf(17).caption},
        {"Label18", texts::kLossFirst, literal::LabelOf(18).caption},
        {"Command1", texts::kOk, literal::kOk},
        {"Command2", texts::kNeu, literal::kNeu},
        {"menu Spiel", texts::kMenuSpiel, literal::kMenuSpiel},
        {"menu Neu", texts::kMenuNeu, literal::kMenuNeu},
        {"menu Line1", texts::kMenuSeparator, literal::kMenuSeparator},
        {"menu Ende", texts::kMenuEnde, literal::kMenuEnde},
        {"menu Hilfe", texts::kMenuHilfe, literal::kMenuHilfe},
        {"greeting", texts::kGreeting, literal::kGreeting},
        {"smaller", texts::kSmaller, literal::kSmaller},
        {"larger", texts::kLarger, literal::kLarger},
        {"over", texts::kOver, literal::kOver},
        {"right", texts::kRight, literal::kRight},
        {"help title", texts::kHelpTitle, literal::kHelpTitle},
        {"help text", texts::kHelpText, literal::kHelpText},
        {"entry cleared, spoken", texts::kEntryCleared, literal::kEntryCleared},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.table, c.literal) << c.name;
    }
    // The spoken sentences made of the game's texts.
    EXPECT_EQ(texts::Judged(texts::kLarger, "3"), literal::kJudgedExample);
    EXPECT_EQ(texts::MenuOpened(texts::PlainCaption(texts::kMenuSpiel)), literal::kMenuOpened);
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(texts::kPortraitNames.at(static_cast<std::size_t>(digit)),
                  literal::kPortraitNames.at(static_cast<std::size_t>(digit)))
            << "portrait of " << digit;
    }
}
