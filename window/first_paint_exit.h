// For start-up measurements and tests: with TESSIMO_EXIT_AFTER_FIRST_PAINT=1
// the program quits with status 0 as soon as its window has been painted once.
// With TESSIMO_REPORT_FIRST_PAINT=1 as well, it first writes one line to
// stderr: "first-paint NS BYTES", the CLOCK_MONOTONIC time in nanoseconds and
// the heap then in use.
#pragma once

class QWidget;

namespace tessimo {

// Call once before the event loop runs. Without the variable it does nothing.
void ExitAfterFirstPaintIfAsked(QWidget& window);

} // namespace tessimo

// Runs once the first paint has been drawn and flushed, just before the quit:
// a symbol that instruction counters stop at (valgrind --dump-before=...).
extern "C" void tessimo_first_paint_done();
