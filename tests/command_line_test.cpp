// --help and --version: which command lines the game answers itself, with what
// text and status, and that everything else (Qt's options, stray words) is
// left alone and prints nothing.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "tessimo/identity.h"
#include "window/command_line.h"

namespace tessimo {
namespace {

struct Answer {
    std::optional<int> status;
    std::string out;
};

Answer Answered(std::vector<std::string> args) {
    args.insert(args.begin(), "tessimo");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    ::testing::internal::CaptureStdout();
    const std::optional<int> status = AnswerCommandLine(static_cast<int>(args.size()), argv.data());
    std::fflush(stdout);
    return {status, ::testing::internal::GetCapturedStdout()};
}

TEST(CommandLine, HelpIsOneParagraphWithStatus0) {
    for (const char* ask : {"--help", "-help", "-h", "-?"}) {
        SCOPED_TRACE(ask);
        const Answer answer = Answered({ask});
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out.rfind("Usage: tessimo", 0), 0u) << answer.out;
        EXPECT_NE(answer.out.find("no options"), std::string::npos) << answer.out;
        EXPECT_NE(answer.out.find("display"), std::string::npos) << answer.out;
    }
}

TEST(CommandLine, VersionIsNameAndVersionWithStatus0) {
    for (std::vector<std::string> ask : std::vector<std::vector<std::string>>{
             {"--version"}, {"-version"}, {"-v"}, {"-platform", "xcb", "--version"}}) {
        SCOPED_TRACE(ask.back());
        const Answer answer = Answered(ask);
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out, std::string("tessimo ") + kVersion + "\n");
    }
}

// Qt reads its own options after this; single-dash words are not taken apart
// into letters, so "-stylesheet" does not ask for help through its "h".
TEST(CommandLine, QtOptionsAndOtherWordsAreLeftAlone) {
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{},
                                               {"-platform", "offscreen"},
                                               {"-stylesheet=look.qss"},
                                               {"-style", "fusion", "-reverse"},
                                               {"--frobnicate", "407"},
                                               {"--", "--version"}}) {
        SCOPED_TRACE(args.empty() ? "(none)" : args.front());
        const Answer answer = Answered(args);
        EXPECT_EQ(answer.status, std::nullopt);
        EXPECT_EQ(answer.out, "");
    }
}

} // namespace
} // namespace tessimo
