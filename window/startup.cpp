#include "window/startup.h"

#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "model/texts.h"
#include "window/session_bus.h"

namespace tessimo {

namespace {

// A live session bus answers in well under a millisecond.
constexpr std::chrono::milliseconds kBusPatience{1000};
// Qt's X11 backing store draws at 16 bits per pixel and more; on a screen of
// fewer (8-bit colour maps) its painter never starts and the window stays black.
constexpr int kLeastDepth = 16;

// Qt's messages while the application is made are held back: shown once it
// stands, dropped where no display answers and one line says so instead.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::mutex heldLock;
std::vector<HeldMessage> held;

// The display variables that are set, as "NAME=value, ...".
std::string DisplayNamed() {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            named += (named.empty() ? "" : ", ") + std::string(name) + "=" + value;
        }
    }
    return named;
}

[[noreturn]] void NoDisplay() {
    const std::string tried = DisplayNamed();
    std::fprintf(stderr, texts::kNoDisplay, tried.empty() ? texts::kNoDisplayNamed : tried.c_str());
    std::fflush(stderr);
    std::_Exit(1); // Qt is half made: nothing of it to take down
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        NoDisplay(); // while the application is made, only a platform that would not start
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    // Where a global menu service is on the bus, Qt would hand it the menu bar
    // and take it out of the window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    KeepOnlyAnAnsweringSessionBus(kBusPatience);

    const QtMessageHandler show = qInstallMessageHandler(Hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(show);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        show(m.type, context, m.text);
    }
    held.clear();
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && screen->depth() < kLeastDepth) {
        const int depth = screen->depth();
        std::string named = DisplayNamed(); // empty for a display given as an option
        if (named.empty()) {
            named = QGuiApplication::platformName().toStdString();
        }
        app.reset();
        std::fprintf(stderr, texts::kTooFewColours, depth, named.c_str(), kLeastDepth);
        std::exit(1); // as where no display answers: the game cannot be shown here
    }
    return app;
}

} // namespace tessimo
