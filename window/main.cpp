// Tessimo: builds Form1 in its start-up state, shows it centred and runs the
// event loop until the window goes away.
#include <QApplication>

#include "window/first_paint_exit.h"
#include "window/game_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tessimo::GameWindow window;
    tessimo::ExitAfterFirstPaintIfAsked(window);
    window.ShowCentred();
    return app.exec();
}
