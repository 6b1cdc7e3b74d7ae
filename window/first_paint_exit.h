// For start-up measurements and tests: with TESSIMO_EXIT_AFTER_FIRST_PAINT=1
// the program quits with status 0 as soon as its window has been painted once.
#pragma once

class QWidget;

namespace tessimo {

// Call once before the event loop runs. Without the variable it does nothing.
void ExitAfterFirstPaintIfAsked(QWidget& window);

} // namespace tessimo
