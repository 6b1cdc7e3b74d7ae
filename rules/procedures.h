// The fifteen event procedures of the game window, each named after the
// control whose click runs it. Each runs to its end over the form and returns.
#pragma once

#include "model/form.h"
#include "rules/platform.h"

namespace tessimo {

// "N&eu Starten": empties the slots, draws a new hidden number, opens the tiles.
void Neu_Click(Form& form, Platform& platform);

// Image1_Click .. Image10_Click in one: tile (1..10) fills the leftmost open slot.
void Image_Click(Form& form, int tile);

// "&Neu": throws the current entry away.
void Command2_Click(Form& form);

// "&OK": counts the attempt and judges the entered guess.
void Command1_Click(Form& form);

// "&Hilfe": shows the rules in a modal box.
void Hilfe_Click(Platform& platform);

// "&Beenden": unloads the window; the program ends.
void Ende_Click(Platform& platform);

} // namespace tessimo
