// "&Hilfe" and "&Beenden" without a window: what they ask of the platform.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "literal_form.h"
#include "model/texts.h"
#include "rules/procedures.h"

using namespace tessimo;
using tessimo::testing::FakePlatform;

namespace {
// Characters, not bytes: the text is UTF-8.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

// Whether text names `name` as a whole: between spaces, brackets or punctuation,
// not as the start of a longer one (a hint cut short).
bool NamesWhole(std::string_view text, std::string_view name) {
    for (std::size_t at = text.find(name); at != std::string_view::npos;
         at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || text[at - 1] == ' ') &&
            (end == text.size() ||
             std::string_view(" ,.").find(text[end]) != std::string_view::npos)) {
            return true;
        }
    }
    return false;
}
} // namespace

TEST(Hilfe, ShowsTheRulesInOneBoxOnly) {
    FakePlatform platform;
    Hilfe_Click(platform);
    // Compares the whole call list, so a second box or another recorded call would fail here too.
    EXPECT_EQ(platform.calls, std::vector<std::string>{"MsgBox"});
    EXPECT_EQ(platform.boxTitle, literal::kHelpTitle);
    EXPECT_EQ(platform.boxText, literal::kHelpText);
}

TEST(Hilfe, TheTextIsOneParagraphOf621Characters) {
    const std::string text = texts::kHelpText;
    EXPECT_EQ(CodePoints(text), 621u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    for (const char* letter : {"ü", "ä", "ö", "ß"}) {
        EXPECT_NE(text.find(letter), std::string::npos) << letter;
    }
}

// Where the help names a message, a button or a menu item, it is named as the
// window shows it: a hint or caption changed alone no longer matches the help.
TEST(Hilfe, NamesTheHintsButtonsAndMenuItemsAsShown) {
    FakePlatform platform;
    Hilfe_Click(platform);
    const std::string& help = platform.boxText;
    const auto shown = [](std::string_view caption) { // without the access key's "&"
        std::string text(caption);
        text.erase(text.find('&'), 1);
        return text;
    };
    const std::string names[] = {
        std::string(literal::kLarger) + " oder " + std::string(literal::kSmaller),
        "(" + shown(literal::kOk) + ")",
        "(" + shown(literal::kNeu) + ")",
        shown(literal::kMenuSpiel) + " - " + shown(literal::kMenuNeu),
    };
    for (const std::string& name : names) {
        EXPECT_TRUE(NamesWhole(help, name)) << name;
    }
}

TEST(Ende, UnloadsTheWindowWithoutAsking) {
    FakePlatform platform;
    Ende_Click(platform);
    // A question put to the player first would add a "MsgBox" entry before "Unload" and break the
    // equality.
    EXPECT_EQ(platform.calls, std::vector<std::string>{"Unload"});
}
