// The command line: which arguments the game answers itself (--help,
// --version), which it leaves to Qt (Qt's own options with their values), and
// which it refuses with one line on stderr and status 2 (anything else).
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "window/command_line.h"

namespace tessimo {
namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

Answer Answered(std::vector<std::string> args) {
    args.insert(args.begin(), "tessimo");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const std::optional<int> status = AnswerCommandLine(static_cast<int>(args.size()), argv.data());
    std::fflush(stdout);
    std::fflush(stderr);
    Answer answer{status, ::testing::internal::GetCapturedStdout(), ""};
    answer.err = ::testing::internal::GetCapturedStderr();
    return answer;
}

std::string Printed(const std::vector<std::string>& args) {
    std::string all;
    for (const std::string& arg : args) {
        all += (all.empty() ? "" : " ") + arg;
    }
    return all.empty() ? "(none)" : all;
}

TEST(CommandLine, HelpIsOneParagraphWithStatus0) {
    for (const char* ask : {"--help", "-help", "-h", "-?", "--h"}) {
        SCOPED_TRACE(ask);
        const Answer answer = Answered({ask});
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out.rfind("Usage: tessimo", 0), 0u) << answer.out;
        EXPECT_NE(answer.out.find("--version"), std::string::npos) << answer.out;
        EXPECT_NE(answer.out.find("display"), std::string::npos) << answer.out;
        EXPECT_NE(answer.out.find("Keys: F1 help, Ctrl+N new game, Ctrl+Q quit; Alt+S the "
                                  "Spiel menu (then E\nnew game, B quit)"),
                  std::string::npos)
            << answer.out;
        EXPECT_EQ(answer.err, "");
    }
}

TEST(CommandLine, VersionIsNameAndVersionWithStatus0) {
    for (std::vector<std::string> ask : std::vector<std::vector<std::string>>{
             {"--version"}, {"-version"}, {"-v"}, {"-platform", "xcb", "--version"}}) {
        SCOPED_TRACE(Printed(ask));
        const Answer answer = Answered(ask);
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out, "tessimo 1.00\n");
    }
}

// Qt's options go on to Qt with their values, one dash or two, the style
// options also glued with "="; single-dash words are not taken apart into
// letters, so "-stylesheet" does not ask for help through its "h".
TEST(CommandLine, QtOptionsWithTheirValuesStartTheGame) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {},
             {"-platform", "offscreen"},
             {"--platform", "xcb"},
             {"-stylesheet=look.qss"},
             {"-style", "fusion", "-reverse"},
             {"--style=fusion", "-widgetcount"},
             {"-display", ":5", "-geometry", "329x213+10+10", "-name", "tessimo"},
             {"-title", "Spiel", "-icon", "tessimo", "-visual", "0x21", "-nograb"},
             {"-platformtheme", "gtk3", "-platformpluginpath", "/opt/qt", "-plugin", "evdevmouse"},
             {"-qwindowgeometry", "329x213", "-qwindowtitle", "T", "-qwindowicon", "t.png"},
             {"-session", "1_2", "-testability", "-qmljsdebugger=port:3768", "-dograb"},
             {"-platform", "-reverse"}, // a value, even one with a dash, as Qt reads it
             {"--"}}) {
        SCOPED_TRACE(Printed(args));
        const Answer answer = Answered(args);
        EXPECT_EQ(answer.status, std::nullopt);
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, "");
    }
}

struct Refusal {
    std::vector<std::string> args;
    const char* line;
};

// Everything else: one line on stderr naming the first argument that cannot
// be taken, and status 2, before any display is asked for.
TEST(CommandLine, AnythingElseIsRefusedWithOneLineAndStatus2) {
    for (const Refusal& r : std::vector<Refusal>{
             {{"--foo"}, "tessimo: unknown option '--foo'; try 'tessimo --help'\n"},
             {{"-foo", "-platform", "xcb"},
              "tessimo: unknown option '-foo'; try 'tessimo --help'\n"},
             {{"-platform=xcb"}, "tessimo: unknown option '-platform=xcb'; try 'tessimo --help'\n"},
             {{"--help=all"}, "tessimo: unknown option '--help=all'; try 'tessimo --help'\n"},
             {{"-bg", "red"}, "tessimo: unknown option '-bg'; try 'tessimo --help'\n"},
             {{"---platform", "xcb"},
              "tessimo: unknown option '---platform'; try 'tessimo --help'\n"},
             {{"--foo", "--help"}, "tessimo: unknown option '--foo'; try 'tessimo --help'\n"},
             {{"407"}, "tessimo: unexpected argument '407'; try 'tessimo --help'\n"},
             {{"-"}, "tessimo: unexpected argument '-'; try 'tessimo --help'\n"},
             {{"-style", "fusion", "spiel"},
              "tessimo: unexpected argument 'spiel'; try 'tessimo --help'\n"},
             {{"--", "--version"},
              "tessimo: unexpected argument '--version'; try 'tessimo --help'\n"},
             {{"-reverse", "-platform"},
              "tessimo: option '-platform' needs a value; try 'tessimo --help'\n"},
         }) {
        SCOPED_TRACE(Printed(r.args));
        const Answer answer = Answered(r.args);
        EXPECT_EQ(answer.status, 2);
        EXPECT_EQ(answer.err, r.line);
        EXPECT_EQ(answer.out, "");
    }
}

// The values of Qt's options that choose the display, as Qt reads them: the
// last one given, one dash or two, never the value of another option.
TEST(CommandLine, QtOptionValueIsTheLastGiven) {
    struct Case {
        std::vector<std::string> args;
        const char* name;
        std::optional<std::string> value;
    };
    for (const Case& c : std::vector<Case>{
             {{"-platform", "xcb"}, "platform", "xcb"},
             {{"--platform", "wayland", "-reverse", "-platform", "xcb"}, "platform", "xcb"},
             {{"-reverse", "--display", ":7"}, "display", ":7"},
             {{"-style=fusion", "-visual", "0x21"}, "visual", "0x21"},
             {{"-title", "-visual", "-display", ":5"}, "visual", std::nullopt},
             {{"-title", "-visual", "-display", ":5"}, "display", ":5"},
             {{"-platform", "-visual"}, "platform", "-visual"},
             {{"-geometry", "329x213"}, "display", std::nullopt},
             {{}, "visual", std::nullopt},
         }) {
        SCOPED_TRACE(Printed(c.args) + " " + c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "tessimo");
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        const auto value = QtOptionValue(static_cast<int>(argv.size()), argv.data(), c.name);
        EXPECT_EQ(value ? std::optional<std::string>(*value) : std::nullopt, c.value);
    }
}

} // namespace
} // namespace tessimo
