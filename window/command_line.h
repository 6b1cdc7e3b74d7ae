// The command line, answered before any window or display is needed: --help
// and --version, Qt's own options left to Qt with their values, and anything
// else refused with one line that points to --help.
#pragma once

#include <optional>
#include <string_view>

namespace tessimo {

// Prints the help or the version to stdout and gives status 0 where argv asks
// for either; prints one line to stderr and gives status 2 for an option that
// neither the game nor Qt knows, a Qt option without its value, or a stray
// argument; gives nothing, and prints nothing, where the game is to start.
// The first of these in argv decides.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// The value argv gives one of Qt's options that take the next word ("platform",
// "display", "visual"), read as Qt reads it, with one dash or two; the last
// where it comes more than once, none where it is not given. For a command
// line AnswerCommandLine lets through, before Qt takes its options out of argv.
std::optional<std::string_view> QtOptionValue(int argc, char** argv, std::string_view name);

} // namespace tessimo
