// "&Hilfe" and "&Beenden": the rules of the game, and leaving it.
#include "rules/procedures.h"

namespace tessimo {

const char* const kHelpTitle = "Hilfe";

const char* const kHelpText =
    "Um das Spiel zu starten klick auf Spiel - Neu Starten. Ein Zufallsgenerator würfelt ein "
    "Zahl, zwischen 0-999, aus. Deine Aufgabe ist es nun diese Zahl innerhalb von zehn "
    "Versuchen herauszufinden. Um die Sache etwas schwieriger zu machen wurden, statt Zahlen, "
    "Bilder verwendet. Der Zahlenwert steht unter jedem Bild. Hast Du Deine gewünschte Zahl "
    "(Bilderkette) eingegeben, drück einfach auf (OK). Hast Du eine oder mehrere falsche Bilder "
    "gewählt kannst Du, wenn Du auf (Neu) klickst, die Eingabe wiederholen. Unten Links werden "
    "die Meldungen, größer!!! oder kleiner!!!, angezeigt die Dir bei der Suche helfen. Viel "
    "Spaß...";

void Hilfe_Click(Platform& platform) {
    // The box can only be closed with OK; there is nothing to act on afterwards.
    platform.MsgBox(kHelpText, kHelpTitle);
}

void Ende_Click(Platform& platform) {
    platform.Unload();
}

} // namespace tessimo
