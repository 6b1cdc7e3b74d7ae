// Whole games on the real window: clicks, access keys and menus go in, and
// after every step the screen shows the model, which matches headless play.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "literal_qt.h"
#include "play.h"
#include "rules/procedures.h"
#include "window_fixture.h"

namespace tessimo::testing {
namespace {

using WindowPlay = WindowTest;

TEST_F(WindowPlay, StartsInTheSplashView) {
    EXPECT_TRUE(window.Model() == Form{});
    ExpectScreenIsModel();
    EXPECT_TRUE(c().Picture(1)->isVisible());
    EXPECT_TRUE(c().LabelWidget(3)->isVisible() && c().LabelWidget(4)->isVisible());
    EXPECT_FALSE(c().command1->isEnabled() || c().command2->isEnabled());
    EXPECT_EQ(c().LabelWidget(2)->text(), "1");
}

struct GameCase {
    const char* name;
    int hidden;
    std::string script; // see WindowTest::Play
    std::string_view message;
};

// For failure messages: which game, not its bytes.
void PrintTo(const GameCase& g, std::ostream* os) {
    *os << g.name << " (hides " << g.hidden << ", plays \"" << g.script << "\")";
}

// The same clicks in the headless script's spelling: keys become clicks, a
// double click two clicks.
std::string Headless(std::string_view script) {
    std::string out;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char step = script[i];
        out += step == 'D'   ? std::string(2, script.at(++i))
               : step == 'o' ? "O"
               : step == 'n' ? "N"
                             : std::string(1, step);
    }
    return out;
}

class WholeGame : public WindowTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGame, PlaysLikeTheRulesAlone) {
    const GameCase& g = GetParam();
    NewGame(g.hidden);
    ExpectScreenIsModel();
    Play(g.script);
    const Form headless = Game(g.hidden, Headless(g.script));
    EXPECT_TRUE(window.Model() == headless) << Differences(window.Model(), headless);
    EXPECT_EQ(c().LabelWidget(8)->text().toStdString(), g.message);
}

std::string TenWrong() {
    std::string s;
    for (int i = 0; i < 10; ++i) {
        s += i % 2 ? "999O " : "000o ";
    }
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Window, WholeGame,
    ::testing::Values(GameCase{"WinAtOnce", 407, "407O", literal::kRight},
                      GameCase{"HintsThenWin", 477, "500O 399o 4D7O", literal::kRight},
                      GameCase{"CorrectedEntry", 407, "40N 407n 407o", literal::kRight},
                      GameCase{"DoubleClicksCountTwice", 33, "0D3O", literal::kRight},
                      GameCase{"Lost", 555, TenWrong(), literal::kOver},
                      GameCase{"WonOnTheTenthAttempt", 1, TenWrong().substr(0, 45) + "001O",
                               literal::kRight},
                      GameCase{"AfterAWinFurtherGuesses", 12, "012O 3 N 500O", literal::kSmaller}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowPlay, ClicksOnDisabledOrInertControlsChangeNothing) {
    const auto clickEverything = [&] {
        for (int k = 1; k <= kImageCount; ++k) {
            Click(c().Image(k));
        }
        for (QWidget* w :
             {static_cast<QWidget*>(c().command1), static_cast<QWidget*>(c().command2),
              static_cast<QWidget*>(c().Picture(1)), static_cast<QWidget*>(c().surface)}) {
            Click(w);
        }
        for (QLabel* label : c().labels) {
            Click(label);
        }
        Alt(Qt::Key_O);
        Alt(Qt::Key_N);
    };
    clickEverything(); // the splash view: tiles and buttons disabled
    EXPECT_TRUE(window.Model() == Form{}) << Differences(window.Model(), Form{});

    NewGame(123);
    Play(TenWrong()); // lost: everything disabled again
    const Form lost = window.Model();
    clickEverything();
    EXPECT_TRUE(window.Model() == lost) << Differences(window.Model(), lost);
    ExpectScreenIsModel();
}

TEST_F(WindowPlay, AccessKeysPressTheButtonsOnlyWhileEnabled) {
    NewGame(407);
    Play("40");
    Alt(Qt::Key_O); // "&OK" still disabled: slot 3 is open
    EXPECT_EQ(window.Model().Label2.Caption, "1");
    Play("n"); // Alt+N clears the entry
    EXPECT_TRUE(window.Model().Picture(BlankBox(1)).Visible);
    EXPECT_FALSE(c().command2->isEnabled());
    Play("407o");
    EXPECT_EQ(window.Model().Label8.Caption, literal::kRight);
}

// An access key and a click that follows it at once, before any time passes:
// both run, in the order they came.
struct KeyThenClick {
    const char* name;
    std::string before; // see WindowTest::Play
    Qt::Key key;        // with Alt
    int digit;          // the tile clicked right after
    std::string headless;
};
void PrintTo(const KeyThenClick& k, std::ostream* out) {
    *out << k.name;
}

class AccessKeyThenClick : public WindowTest, public ::testing::WithParamInterface<KeyThenClick> {};

TEST_P(AccessKeyThenClick, RunInTheOrderTheyCame) {
    const KeyThenClick& k = GetParam();
    NewGame(407);
    Play(k.before);
    QTest::keyClick(&window, k.key, Qt::AltModifier);
    Click(c().Image(DigitTile(k.digit)));
    const Form expected = Game(407, k.headless);
    EXPECT_TRUE(window.Model() == expected) << Differences(window.Model(), expected);
    // A click that Qt held back would come when its button is up again.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !c().command1->isDown() && !c().command2->isDown(); }));
    EXPECT_TRUE(window.Model() == expected) << Differences(window.Model(), expected);
    ExpectScreenIsModel();
}

INSTANTIATE_TEST_SUITE_P(Window, AccessKeyThenClick,
                         ::testing::Values(KeyThenClick{"OkThenTile", "123", Qt::Key_O, 4, "123O4"},
                                           KeyThenClick{"NeuThenTile", "12", Qt::Key_N, 4, "12N4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Space, Return and keypad Enter press the button that has the focus.
struct PressKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
void PrintTo(const PressKey& k, std::ostream* out) {
    *out << k.name;
}

class FocusedButton : public WindowTest, public ::testing::WithParamInterface<PressKey> {};

TEST_P(FocusedButton, IsPressedByTheKey) {
    const PressKey& k = GetParam();
    NewGame(407);
    Play("123");
    c().command2->setFocus();
    QTest::keyClick(c().command2, k.key, k.modifiers); // "&Neu"
    EXPECT_TRUE(window.Model().Picture(BlankBox(3)).Visible);
    c().command1->setFocus();
    QTest::keyClick(c().command1, k.key, k.modifiers); // "&OK", still enabled: judges "000"
    EXPECT_EQ(window.Model().Label13.Caption, "000");
    EXPECT_EQ(window.Model().Label8.Caption, literal::kLarger);
    ExpectScreenIsModel();
}

INSTANTIATE_TEST_SUITE_P(Window, FocusedButton,
                         ::testing::Values(PressKey{"Space", Qt::Key_Space, Qt::NoModifier},
                                           PressKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           PressKey{"KeypadEnter", Qt::Key_Enter,
                                                    Qt::KeypadModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowPlay, MenusHoldTheirItemsWithAccessKeys) {
    QMenu* spiel = c().spiel->menu();
    ASSERT_NE(spiel, nullptr);
    const QList<QAction*> items = spiel->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), literal::QText(literal::kMenuNeu));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[1]->text(), ""); // a styled menu draws any text beside the line
    EXPECT_EQ(items[2]->text(), literal::QText(literal::kMenuEnde));
    EXPECT_EQ(window.menuBar()->actions(), (QList<QAction*>{c().spiel, c().hilfe}));
    EXPECT_EQ(c().spiel->text(), literal::QText(literal::kMenuSpiel));
    EXPECT_EQ(c().hilfe->text(), literal::QText(literal::kMenuHilfe));
    EXPECT_EQ(c().hilfe->menu(), nullptr); // acts on the bar itself
}

TEST_F(WindowPlay, MenusHaveNoShortcuts) {
    for (QAction* a : {c().spiel, c().neu, c().ende, c().hilfe}) {
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
}

// "N&eu Starten" with the mouse starts a game as the keys do.
TEST_F(WindowPlay, NeuStartenChosenWithTheMouseStartsAGame) {
    platform->Next(7);
    ChooseFromSpiel(c().neu);
    EXPECT_EQ(window.Model().Label12.Caption, "007");
    ExpectScreenIsModel();
}

TEST_F(WindowPlay, NoButtonIsTheDefault) {
    for (QPushButton* b : {c().command1, c().command2}) {
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->text().toStdString();
    }
}

TEST_F(WindowPlay, TabVisitsOkThePictureBoxesInOrderThenNeu) {
    NewGame(407);
    Play("931"); // Picture25 (9, slot 1), Picture8 (3, slot 2), Picture3 (1, slot 3)
    c().command1->setFocus();
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(seen, (QStringList{"Command1", "Picture3", "Picture8", "Picture25", "Command2",
                                 "Command1"}));
}

TEST_F(WindowPlay, AFocusedPictureBoxTakesNoKey) {
    NewGame(407);
    Play("931");
    c().Picture(8)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), c().Picture(8));
    const Form before = window.Model();
    QTest::keyClick(c().Picture(8), Qt::Key_Space);
    QTest::keyClick(c().Picture(8), Qt::Key_Return);
    EXPECT_TRUE(window.Model() == before) << Differences(window.Model(), before);
}

// Runs `open` and, once the help box is up, checks it and closes it with OK.
void ExpectHelpBox(QWidget* window, const std::function<void()>& open) {
    bool seen = false;
    QTimer watch; // looks for the box while `open` waits in it
    watch.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        watch.stop();
        seen = true;
        EXPECT_EQ(box->windowTitle().toStdString(), literal::kHelpTitle);
        EXPECT_EQ(box->text().toStdString(), literal::kHelpText);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(box->isModal());
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    watch.start(10);
    open();
    EXPECT_TRUE(seen) << "no help box";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The window takes the keyboard back itself: no window manager gives it here.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(WindowPlay, HelpLeavesEveryStateAsItWas) {
    const std::function<void()> states[] = {
        [] {}, // splash view
        [&] {
            NewGame(407);
            Play("40");
        }, // two slots filled
        [&] {
            NewGame(5);
            Play(TenWrong());
        } // lost
    };
    for (const auto& reach : states) {
        reach();
        const Form before = window.Model();
        ExpectHelpBox(&window, [&] { ClickMenuBar(c().hilfe); }); // one click, no drop-down
        ExpectHelpBox(&window, [&] { Alt(Qt::Key_H); });
        EXPECT_TRUE(window.Model() == before) << Differences(window.Model(), before);
        ExpectScreenIsModel();
    }
}

// Closing, by "&Beenden" or the close box, ends the event loop with status 0 at once.
class Closing : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Closing, EndsTheProgramInEveryState) {
    for (const std::string& script : {std::string("-"), std::string("40"), TenWrong()}) {
        GameWindow* w = &window;
        if (script != "-") {
            NewGame(407);
            Play(script);
        }
        w->show();
        QElapsedTimer sinceAsked;
        QTimer::singleShot(0, [&] {
            if (GetParam()) {
                ChooseFromSpiel(c().ende);
            } else {
                w->close(); // what the close box asks for
            }
            sinceAsked.start();
        });
        QTimer guard; // must not be needed
        guard.callOnTimeout([] { QApplication::exit(99); });
        guard.start(30000); // generous on a busy machine
        EXPECT_EQ(QApplication::exec(), 0);
        // At once: nothing to wait for, but a busy machine may be slow.
        EXPECT_LT(sinceAsked.elapsed(), 2000) << "the event loop ended late";
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // no question asked
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Closing, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Beenden" : "CloseBox"; });

} // namespace
} // namespace tessimo::testing
