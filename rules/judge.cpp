// "&OK": the judge of the game.
#include <array>
#include <cstdint>

#include "model/convert.h"
#include "model/digits.h"
#include "model/texts.h"
#include "rules/boxes.h"
#include "rules/procedures.h"

namespace tessimo {

namespace {

inline constexpr int kDigitPictures = 30; // Picture1..Picture30

// After a wrong guess at attempts 1-9: a fresh entry for the next attempt.
void AwaitNextEntry(Form& form, const char* hint) {
    form.Label8.Caption = hint;
    HideAllPictures(form);
    ShowBlankBoxes(form);
    form.Command1.Enabled = false;
    form.Command2.Enabled = false;
}

} // namespace

void Command1_Click(Form& form) {
    // 1. Note the attempt now being judged, for the win notice.
    form.Label16.Caption = form.Label2.Caption;

    // 2. Count it: the counter names the next attempt ("10" becomes "11").
    // The counter always holds a whole number; should it ever hold none, it
    // reads as 0, so counting gives "1" rather than a failure.
    const double attempt = NumberOfText(form.Label2.Caption).value_or(0.0);
    form.Label2.Caption = TextOfNumber(attempt + 1);

    // 3. Read the slots back. An empty slot reads 0; of two visible pictures
    // in one slot the later one counts.
    std::array<std::int16_t, kSlotCount> slotDigit{0, 0, 0};
    for (int n = 1; n <= kDigitPictures; ++n) {
        if (form.Picture(n).Visible == true) {
            const SlotDigit shown = *PictureDigit(n);
            slotDigit[static_cast<std::size_t>(shown.slot - 1)] =
                static_cast<std::int16_t>(shown.digit);
        }
    }

    // 4. The guess text, slot 1 leftmost.
    form.Label13.Caption =
        TextOfInteger(slotDigit[0]) + TextOfInteger(slotDigit[1]) + TextOfInteger(slotDigit[2]);

    // 5. Judge. Texts compare byte by byte, which for three digit characters
    // is the order of the numbers. Exactly one of the three tests holds.
    if (form.Label12.Caption < form.Label13.Caption) {
        AwaitNextEntry(form, texts::kSmaller);
    }
    if (form.Label12.Caption > form.Label13.Caption) {
        AwaitNextEntry(form, texts::kLarger);
    }
    if (form.Label12.Caption == form.Label13.Caption) {
        form.Command1.Enabled = false;
        HideAllPictures(form);
        form.Picture(1).Visible = true; // the splash picture
        form.Label3.Visible = true;
        form.Label15.Visible = true; // win notice, with the attempt noted in step 1
        form.Label16.Visible = true;
        form.Label17.Visible = true;
    }

    // 6. The tenth attempt ends the game, right or wrong; the counter resets last.
    if (form.Label2.Caption == "11") {
        form.Command1.Enabled = false;
        form.Command2.Enabled = false;
        form.Label8.Caption = texts::kOver;
        for (int tile = 1; tile <= kImageCount; ++tile) {
            form.Image(tile).Enabled = false;
        }
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            form.Picture(BlankBox(slot)).Visible = false;
        }
        form.Picture(1).Visible = true;
        form.Label3.Visible = true;
        form.Label15.Visible = false; // a win notice from earlier in the game goes:
        form.Label16.Visible = false; // one notice at a time
        form.Label17.Visible = false;
        form.Label18.Visible = true; // loss notice with the hidden number
        form.Label19.Visible = true;
        form.Label16.Caption = "10";
        form.Label2.Caption = "1";
    }

    // 7. Close a won game; after a right tenth attempt this takes back the
    // loss notice and "Vorbei...!!!" of step 6 and brings the win notice back.
    if (form.Label12.Caption == form.Label13.Caption) {
        form.Label18.Visible = false;
        form.Label19.Visible = false;
        form.Label15.Visible = true;
        form.Label16.Visible = true;
        form.Label17.Visible = true;
        form.Label8.Caption = texts::kRight;
        form.Label2.Caption = "1";
        form.Command1.Enabled = false;
        form.Command2.Enabled = false;
    }
}

} // namespace tessimo
