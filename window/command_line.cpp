#include "window/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "tessimo/identity.h"

namespace tessimo {

namespace {

constexpr const char* kHelp =
    "Usage: tessimo [Qt options]\n"
    "\n"
    "Tessimo is a guessing game with a German interface: find a hidden number\n"
    "from 000 to 999 in ten attempts, entering its digits as portraits. It takes\n"
    "no options of its own besides --help and --version, and it needs a\n"
    "graphical display (X11 or Wayland).\n";

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // One dash or two name a whole option: Qt's "-stylesheet" is not -s -t -y ... -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help", "?"}, "Show this help.");
    const QCommandLineOption version({"v", "version"}, "Show the version.");
    parser.addOption(help);
    parser.addOption(version);
    (void)parser.parse(arguments); // unknown options are Qt's or ignored
    if (parser.isSet(help)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("tessimo %s\n", kVersion);
        return 0;
    }
    return std::nullopt;
}

} // namespace tessimo
