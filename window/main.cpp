// Tessimo: builds Form1 in its start-up state, shows it centred and runs the
// event loop until the window goes away.
#include <QApplication>

#include "tessimo/identity.h"
#include "window/command_line.h"
#include "window/game_window.h"
#include "window/startup.h"

int main(int argc, char** argv) {
    if (auto code = tessimo::AnswerCommandLine(argc, argv)) {
        return *code;
    }
    const auto app = tessimo::StartApplication(argc, argv);
    QApplication::setApplicationName("tessimo");
    QApplication::setApplicationVersion(tessimo::kVersion);
    // Lets Wayland compositors find the desktop entry, and with it the icon.
    QGuiApplication::setDesktopFileName(tessimo::kAppId);
    tessimo::GameWindow window;
    window.ShowCentred();
    return QApplication::exec();
}
