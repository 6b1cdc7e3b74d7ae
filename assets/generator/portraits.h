// The ten characters, one per digit, each drawn into the 100 x 100 unit square.
#pragma once

#include <QPainter>

namespace tessimo::generator {

void DrawKing(QPainter& p);      // 1
void DrawPirate(QPainter& p);    // 2
void DrawChef(QPainter& p);      // 3
void DrawAstronaut(QPainter& p); // 4
void DrawWizard(QPainter& p);    // 5
void DrawClown(QPainter& p);     // 6
void DrawKnight(QPainter& p);    // 7
void DrawScientist(QPainter& p); // 8
void DrawCowboy(QPainter& p);    // 9
void DrawQueen(QPainter& p);     // 0

// The portrait of digit 0..9.
void DrawPortrait(QPainter& p, int digit);

} // namespace tessimo::generator
