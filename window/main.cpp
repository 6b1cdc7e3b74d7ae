// Tessimo: builds Form1 in its start-up state, shows it centred and runs the
// event loop until the window goes away.
#include <QApplication>

#include "window/first_paint_exit.h"
#include "window/game_window.h"
#include "window/startup.h"

int main(int argc, char** argv) {
    const auto app = tessimo::StartApplication(argc, argv);
    QApplication::setApplicationName("tessimo");
    QApplication::setApplicationVersion("1.00");
    // Lets Wayland compositors find the desktop entry, and with it the icon.
    QGuiApplication::setDesktopFileName("org.example.Tessimo");
    tessimo::GameWindow window;
    tessimo::ExitAfterFirstPaintIfAsked(window);
    window.ShowCentred();
    return QApplication::exec();
}
