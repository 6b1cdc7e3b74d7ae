// A game window for tests: real widgets on the offscreen platform, with draws
// scripted so that the hidden number is known, and clicks and keys the way a
// player gives them.
#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "model/digits.h"
#include "screen.h"
#include "scripted_platform.h"
#include "window/game_window.h"

namespace tessimo::testing {

class WindowTest : public ::testing::Test {
  protected:
    WindowTest()
        : window([this](QWidget& w) {
              auto p = std::make_unique<ScriptedPlatform>(w);
              platform = p.get();
              return p;
          }) {}

    void SetUp() override {
        window.ShowCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    const Controls& c() const { return controls; }
    Form Screen() const { return ReadScreen(window, controls); }

    void ExpectScreenIsModel() {
        const Form screen = Screen();
        EXPECT_TRUE(screen == window.Model()) << Differences(screen, window.Model());
    }

    static void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // What a fast double click delivers: press, release, double click, release.
    static void DoubleClick(QWidget* widget) {
        const QPoint at = widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    // An access key; a button pressed by one shows itself down for a moment
    // and clicks when it comes up again.
    void Alt(Qt::Key key) {
        QTest::keyClick(&window, key, Qt::AltModifier);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !c().command1->isDown() && !c().command2->isDown(); }));
    }

    // A click on an entry of the menu bar, the pointer moved there first as a hand does.
    void ClickMenuBar(QAction* entry) {
        QMenuBar* bar = window.menuBar();
        const QPoint at = bar->actionGeometry(entry).center();
        QTest::mouseMove(bar, at);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    }

    // "&Spiel" opened with the mouse on the menu bar, then an item of it clicked.
    void ChooseFromSpiel(QAction* item) {
        ClickMenuBar(c().spiel);
        QMenu* menu = c().spiel->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    // "N&eu Starten" with the given hidden number, by the keys Alt+S, E.
    void NewGame(int hidden) {
        platform->Next(hidden);
        Alt(Qt::Key_S);
        QMenu* menu = c().spiel->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_E);
        ASSERT_TRUE(platform->draws.empty()) << "the new game did not start";
    }

    // '0'..'9' clicks a tile, 'D' + digit double-clicks it, 'O'/'N' click "&OK"/"&Neu",
    // 'o'/'n' press Alt+O/Alt+N; spaces only separate. After each step the
    // screen must show the model.
    void Play(std::string_view script) {
        for (std::size_t i = 0; i < script.size(); ++i) {
            const char step = script[i];
            if (step >= '0' && step <= '9') {
                Click(c().Image(DigitTile(step - '0')));
            } else if (step == 'D') {
                DoubleClick(c().Image(DigitTile(script.at(++i) - '0')));
            } else if (step == 'O') {
                Click(c().command1);
            } else if (step == 'N') {
                Click(c().command2);
            } else if (step == 'o') {
                Alt(Qt::Key_O);
            } else if (step == 'n') {
                Alt(Qt::Key_N);
            } else if (step != ' ') {
                ADD_FAILURE() << "unknown script step '" << step << "'";
            }
            ExpectScreenIsModel();
        }
    }

    ScriptedPlatform* platform = nullptr;
    GameWindow window;
    Controls controls = FindControls(window);
};

} // namespace tessimo::testing
