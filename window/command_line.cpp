#include "window/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "model/texts.h"
#include "tessimo/identity.h"

namespace tessimo {

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // One dash or two name a whole option: Qt's "-stylesheet" is not -s -t -y ... -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help", "?"}, texts::kHelpOption);
    const QCommandLineOption version({"v", "version"}, texts::kVersionOption);
    parser.addOption(help);
    parser.addOption(version);
    (void)parser.parse(arguments); // unknown options are Qt's or ignored
    if (parser.isSet(help)) {
        std::fputs(texts::kUsage, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf(texts::kVersionLine, kVersion);
        return 0;
    }
    return std::nullopt;
}

} // namespace tessimo
