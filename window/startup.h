// The program's start before its window: what it settles in the environment
// before Qt reads it, and what it says when no display can be reached or drawn on.
#pragma once

#include <QApplication>
#include <memory>

namespace tessimo {

// Makes the program's QApplication. Before that: the menu bar stays inside the
// window (no global menu service takes it), and the session bus is used only
// where one answers (none is launched, none that stays silent is waited for).
// Where no display answers, prints one line saying what was tried and ends the
// program with status 1 instead of returning; so too where the screen has too
// few colours to draw on; with status 2 where -visual names none of the screen's.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace tessimo
