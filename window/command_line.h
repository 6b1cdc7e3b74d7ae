// The command line, answered before any window or display is needed: --help
// and --version, Qt's own options left to Qt with their values, and anything
// else refused with one line that points to --help.
#pragma once

#include <optional>

namespace tessimo {

// Prints the help or the version to stdout and gives status 0 where argv asks
// for either; prints one line to stderr and gives status 2 for an option that
// neither the game nor Qt knows, a Qt option without its value, or a stray
// argument; gives nothing, and prints nothing, where the game is to start.
// The first of these in argv decides.
std::optional<int> AnswerCommandLine(int argc, char** argv);

} // namespace tessimo
