// "N&eu Starten": the only way a game begins.
#include <cmath>
#include <cstdint>

#include "model/convert.h"
#include "model/digits.h"
#include "model/texts.h"
#include "rules/boxes.h"
#include "rules/procedures.h"

namespace tessimo {

namespace {

void HideIfVisible(bool& visible) {
    if (visible == true) {
        visible = false;
    }
}

// One digit from one draw: r (float) times 10.0 (float), the product kept in
// double precision, then its floor. r < 1 keeps the digit at 9 at most.
std::int16_t DrawDigit(Platform& platform) {
    const float r = platform.Rnd();
    const double product = static_cast<double>(r) * static_cast<double>(10.0f);
    return static_cast<std::int16_t>(std::floor(product));
}

} // namespace

void Neu_Click(Form& form, Platform& platform) {
    HideAllPictures(form);
    for (Label* label : {&form.Label3, &form.Label4, &form.Label5, &form.Label15, &form.Label16,
                         &form.Label17, &form.Label18, &form.Label19}) {
        HideIfVisible(label->Visible);
    }
    ShowBlankBoxes(form);

    platform.Randomize(platform.Timer());
    const std::int16_t first = DrawDigit(platform);
    const std::int16_t second = DrawDigit(platform);
    const std::int16_t third = DrawDigit(platform);

    form.Label12.Caption = TextOfInteger(first) + TextOfInteger(second) + TextOfInteger(third);
    form.Label2.Caption = TextOfInteger(1);
    form.Label19.Caption = form.Label12.Caption;
    form.Label8.Caption = texts::kGreeting;
    for (int tile = 1; tile <= kImageCount; ++tile) {
        if (form.Image(tile).Enabled == false) {
            form.Image(tile).Enabled = true;
        }
    }
    form.Command2.Enabled = false;
}

} // namespace tessimo
