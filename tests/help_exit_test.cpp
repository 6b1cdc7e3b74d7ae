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
        // Counts each byte that starts a character: UTF-8 continuation bytes have the form
        // 10xxxxxx and add 0. "ß" is C3 9F, so C3 adds 1 and 9F adds nothing.
        n += (c & 0xC0) != 0x80;
    }
    return n;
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
    EXPECT_TRUE(text.starts_with("Um das Spiel zu starten klick auf Spiel - Neu Starten. "));
    EXPECT_TRUE(text.ends_with("angezeigt die Dir bei der Suche helfen. Viel Spaß..."));
    for (const char* letter : {"ü", "ä", "ö", "ß"}) {
        EXPECT_NE(text.find(letter), std::string::npos) << letter;
    }
    EXPECT_NE(text.find("größer!!! oder kleiner!!!"), std::string::npos);
}

TEST(Ende, UnloadsTheWindowWithoutAsking) {
    FakePlatform platform;
    Ende_Click(platform);
    // A question put to the player first would add a "MsgBox" entry before "Unload" and break the
    // equality.
    EXPECT_EQ(platform.calls, std::vector<std::string>{"Unload"});
}
