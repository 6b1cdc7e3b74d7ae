// What a screen reader is told after each event (model/speech.h), and where
// the focus goes from a control the event hides or disables (model/focus.h),
// for every front end, on games played through the real procedures.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "model/focus.h"
#include "model/speech.h"
#include "play.h"

namespace tessimo::testing {
namespace {

struct SpokenCase {
    const char* name;
    Form before;
    std::function<void(Form&)> event;
    std::string said;
};

TEST(Announcement, EachEventIsToldInTheGamesWords) {
    const SpokenCase cases[] = {
        {"a game begun from the title", Form{}, [](Form& f) { NewGame(f, 407); }, "Und...los!!!"},
        {"a game begun after a hint, the same number", Game(407, "999O"),
         [](Form& f) { NewGame(f, 407); }, "Und...los!!!"},
        {"a game begun after a win", Game(407, "407O"), [](Form& f) { NewGame(f, 407); },
         "Und...los!!!"},
        {"a game begun on the first attempt, another number", Game(407, "12"),
         [](Form& f) { NewGame(f, 408); }, "Und...los!!!"},
        // The Form is then the one "&Neu" makes: there is no telling them apart.
        {"a game begun on the first attempt, the same number", Game(407, "12"),
         [](Form& f) { NewGame(f, 407); }, "Eingabe gelöscht"},
        {"a game begun with nothing changed", Game(407), [](Form& f) { NewGame(f, 407); }, ""},
        {"a digit in slot 1", Game(407), [](Form& f) { Play(f, "7"); }, "Feld 1: Ritter"},
        {"a digit in slot 2", Game(407, "7"), [](Form& f) { Play(f, "0"); }, "Feld 2: Königin"},
        {"the third digit", Game(407, "70"), [](Form& f) { Play(f, "1"); }, "Feld 3: König"},
        {"a fourth digit", Game(407, "701"), [](Form& f) { Play(f, "5"); }, ""},
        {"a digit after a win", Game(407, "407O"), [](Form& f) { Play(f, "5"); }, ""},
        {"a guess too small", Game(407, "123"), [](Form& f) { Play(f, "O"); },
         "größer!!! Versuch 2"},
        {"a guess too large", Game(407, "999O123O"), [](Form& f) { Play(f, "999O"); },
         "kleiner!!! Versuch 4"},
        {"the same hint again", Game(407, "999O"), [](Form& f) { Play(f, "999O"); },
         "kleiner!!! Versuch 3"},
        {"an empty entry judged as 000", Game(407, "123N"), [](Form& f) { Play(f, "O"); },
         "größer!!! Versuch 2"},
        {"an entry cleared", Game(407, "12"), [](Form& f) { Play(f, "N"); }, "Eingabe gelöscht"},
        {"the title cleared after a win", Game(407, "407O5"), [](Form& f) { Play(f, "N"); },
         "Eingabe gelöscht"},
        {"a win", Game(407, "999O123O"), [](Form& f) { Play(f, "407O"); },
         "Ja, richtig!!! Du hast 3 Versuch(e) gebraucht."},
        {"a win on the tenth attempt", Game(7, "999O999O999O999O999O999O999O999O999O"),
         [](Form& f) { Play(f, "007O"); }, "Ja, richtig!!! Du hast 10 Versuch(e) gebraucht."},
        {"a win again after a win", Game(407, "407O5N"), [](Form& f) { Play(f, "407O"); },
         "Ja, richtig!!! Du hast 1 Versuch(e) gebraucht."},
        {"a loss", Game(407, "999O999O999O999O999O999O999O999O999O"),
         [](Form& f) { Play(f, "999O"); }, "Vorbei...!!! Die Zahl war : 4 0 7"},
        {"a loss with zeros", Game(7, "999O999O999O999O999O999O999O999O999O"),
         [](Form& f) { Play(f, "999O"); }, "Vorbei...!!! Die Zahl war : 0 0 7"},
        {"a loss after a win", Game(407, "407O5N999O999O999O999O999O999O999O999O"),
         [](Form& f) { Play(f, "999O999O"); }, "Vorbei...!!! Die Zahl war : 4 0 7"},
    };
    for (const SpokenCase& c : cases) {
        Form after = c.before;
        c.event(after);
        EXPECT_EQ(Announcement(c.before, after), c.said) << c.name;
    }
}

// A lost game, step by step: the hidden number is told by the loss, and
// by nothing before it, however its digits are spaced.
TEST(Announcement, TheHiddenNumberOnlyWithTheLoss) {
    const std::regex hidden("4\\D*0\\D*7");
    Form form = Game(407);
    std::string script;
    for (int attempt = 1; attempt <= 10; ++attempt) {
        script += attempt % 2 == 0 ? "408O" : "406O";
    }
    for (const char step : script) {
        const Form before = form;
        Play(form, std::string(1, step));
        const std::string said = Announcement(before, form);
        EXPECT_EQ(std::regex_search(said, hidden), form.Label19.Visible)
            << "after " << step << ": \"" << said << "\"";
    }
    EXPECT_TRUE(form.Label19.Visible) << "the game was not lost";
}

struct FocusCase {
    const char* name;
    Form after;
    int focused; // a picture box, 0 for a button
    int takes;
};

TEST(FocusBoxAfter, TheBoxInTheSameSlotElseSlotOneElseTheFirstShown) {
    const FocusCase cases[] = {
        {"slot 1 filled with a 7", Game(407, "7"), 31, 19},
        {"slot 2 filled with a 0", Game(407, "70"), 32, 29},
        {"slot 3 emptied by a judgement", Game(407, "701O"), 3, 33},
        {"slot 1 emptied by \"&Neu\"", Game(407, "70N"), 19, 31},
        {"\"&OK\" disabled by a judgement", Game(407, "701O"), 0, 31},
        {"\"&Neu\" disabled by itself", Game(407, "7N"), 0, 31},
        {"the title hidden by a new game", Game(407), 1, 31},
        {"slot 2 emptied by a win", Game(407, "407O"), 11, 1},
        {"\"&OK\" disabled by a loss", Game(407, "999O999O999O999O999O999O999O999O999O999O"), 0, 1},
    };
    for (const FocusCase& c : cases) {
        EXPECT_EQ(FocusBoxAfter(c.after, c.focused), c.takes) << c.name;
    }
}

} // namespace
} // namespace tessimo::testing
