// The game with a known hidden number, for tests that play it on a real X
// server: window_scripted_game NUMBER. Every new game hides NUMBER.
#include <QApplication>

#include "scripted_platform.h"
#include "window/game_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int hidden = argc > 1 ? std::atoi(argv[1]) : 0;
    tessimo::GameWindow window([hidden](QWidget& w) {
        auto platform = std::make_unique<tessimo::testing::ScriptedPlatform>(w);
        for (int game = 0; game < 100; ++game) {
            platform->Next(hidden);
        }
        return platform;
    });
    window.ShowCentred();
    return app.exec();
}
