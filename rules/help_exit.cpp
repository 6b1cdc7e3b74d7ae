// "&Hilfe" and "&Beenden": the rules of the game, and leaving it.
#include "model/texts.h"
#include "rules/procedures.h"

namespace tessimo {

void Hilfe_Click(Platform& platform) {
    // The box can only be closed with OK; there is nothing to act on afterwards.
    platform.MsgBox(texts::kHelpText, texts::kHelpTitle);
}

void Ende_Click(Platform& platform) {
    platform.Unload();
}

} // namespace tessimo
