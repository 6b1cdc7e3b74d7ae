// The two options every program answers, --help and --version, handled before
// any window or display is needed. The game takes no other options: Qt's own
// (-platform, -style, ...) are left to Qt and anything else is ignored.
#pragma once

#include <optional>

namespace tessimo {

// Prints the help or the version and gives the exit status if argv asks for
// either; nothing, and prints nothing, otherwise.
std::optional<int> AnswerCommandLine(int argc, char** argv);

} // namespace tessimo
