// When an access key ("&Spiel": Alt+S, then E in its menu) goes by the key's
// place rather than the letter it types. Both front ends go by the Latin letter
// typed (QWERTY, Dvorak, Neo and AZERTY alike); only where a letter key types a
// character of another script (Russian, Hebrew, Arabic layouts) do they take
// the letter on that key of a US keyboard instead.
#pragma once

namespace tessimo {

struct CodePoints {
    char32_t first;
    char32_t last;
};

// The Unicode blocks of the scripts other than Latin whose keyboards type them
// on the letter keys: Greek to Mongolian with the Indic and South-East Asian
// scripts, Greek Extended, Glagolitic, Coptic to Cyrillic Extended-A, kana to
// the CJK ideographs, Yi to Bamum, Syloti Nagri to Ethiopic Extended-A, Cherokee
// Supplement to Hangul, the Hebrew and Arabic presentation forms, and halfwidth
// kana and Hangul. Latin, its extensions and the punctuation blocks are not here.
inline constexpr CodePoints kOtherScripts[] = {
    {0x0370, 0x1CFF}, {0x1F00, 0x1FFF}, {0x2C00, 0x2C5F}, {0x2C80, 0x2DFF},
    {0x3040, 0x9FFF}, {0xA000, 0xA6FF}, {0xA800, 0xAB2F}, {0xAB70, 0xD7FF},
    {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFE}, {0xFF66, 0xFFDC},
};

// Whether a typed character is of a script other than Latin: where a letter
// key types one, the key counts by its place.
constexpr bool OfAnotherScript(char32_t character) {
    for (const CodePoints& block : kOtherScripts) {
        if (character >= block.first && character <= block.last) {
            return true;
        }
    }
    return false;
}

} // namespace tessimo
