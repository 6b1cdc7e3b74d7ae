#include "window/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "model/texts.h"
#include "tessimo/identity.h"

namespace tessimo {

namespace {

enum class Value {
    None,        // -reverse
    Next,        // -platform xcb
    NextOrGlued, // -style fusion, or -style=fusion
};

struct QtOption {
    std::string_view name; // without its dash; Qt takes "-name" and "--name" alike
    Value value;
};

// What Qt 6 itself reads from the command line and takes out of it: the
// application classes and the X11 platform plugin. Anything else Qt would
// leave there unread.
constexpr std::array<QtOption, 24> kQtOptions{{
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"reverse", Value::None},
    {"session", Value::Next},
    {"testability", Value::None},
    {"qmljsdebugger", Value::NextOrGlued},
    {"style", Value::NextOrGlued},
    {"stylesheet", Value::NextOrGlued},
    {"widgetcount", Value::None},
    {"qdevel", Value::None}, // obsolete, still taken
    {"qdebug", Value::None}, // obsolete, still taken
    // X11: -geometry, -title and -icon stand for the three -qwindow options.
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
}};

constexpr std::array<std::string_view, 3> kHelpWords{"h", "help", "?"};
constexpr std::array<std::string_view, 2> kVersionWords{"v", "version"};

bool Among(std::string_view name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

int Refuse(const char* message, std::string_view argument) {
    std::fprintf(stderr, message, static_cast<int>(argument.size()), argument.data());
    return 2;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") { // what follows is no option, and the game takes no other words
            return i + 1 < argc ? std::optional(Refuse(texts::kStrayArgument, argv[i + 1]))
                                : std::nullopt;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            return Refuse(texts::kStrayArgument, argument);
        }
        const std::string_view word = argument.substr(argument.starts_with("--") ? 2 : 1);
        if (Among(word, kHelpWords)) {
            std::fputs(texts::kUsage, stdout);
            return 0;
        }
        if (Among(word, kVersionWords)) {
            std::printf(texts::kVersionLine, kVersion);
            return 0;
        }
        const std::size_t glue = word.find('=');
        const std::string_view name = word.substr(0, glue);
        const auto* option = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                          [&](const QtOption& o) { return o.name == name; });
        if (option == kQtOptions.end() ||
            (glue != std::string_view::npos && option->value != Value::NextOrGlued)) {
            return Refuse(texts::kUnknownOption, argument);
        }
        if (glue == std::string_view::npos && option->value != Value::None && ++i == argc) {
            return Refuse(texts::kMissingValue, argument);
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> QtOptionValue(int argc, char** argv, std::string_view name) {
    std::optional<std::string_view> value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--" || argument.size() < 2 || argument[0] != '-') {
            break;
        }
        const std::string_view word = argument.substr(argument.starts_with("--") ? 2 : 1);
        const auto* option = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                          [&](const QtOption& o) { return o.name == word; });
        if (option != kQtOptions.end() && option->value != Value::None && i + 1 < argc) {
            ++i; // the option's value, even one that starts with a dash
            if (word == name) {
                value = argv[i];
            }
        }
    }
    return value;
}

} // namespace tessimo
