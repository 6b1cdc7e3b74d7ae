#include "window/startup.h"

#include <QScreen>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/texts.h"
#include "window/command_line.h"
#include "window/session_bus.h"
#include "window/x11_visual.h"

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

// Qt's options that choose the display, as the command line gives them.
struct Chosen {
    std::optional<std::string> platform, display, visual;
};
Chosen chosen;

// "-display :9" where the command line gives the option, else "DISPLAY=:5"
// where the variable it stands in for is set, else "".
std::string Setting(const std::optional<std::string>& option, const char* flag,
                    const char* variable) {
    if (option) {
        return std::string(flag) + " " + *option;
    }
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? std::string(variable) + "=" + value : "";
}

// What was tried: the displays of the platforms named (all where none is,
// none for "-platform bogus"), then the platform, e.g. "-display :9, QT_QPA_PLATFORM=xcb".
std::string DisplayNamed() {
    const std::string platform = Setting(chosen.platform, "-platform", "QT_QPA_PLATFORM");
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    std::string names = ";" + (chosen.platform ? *chosen.platform : variable ? variable : "");
    for (char& c : names) { // ";xcb;wayland:option"
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (names == ";") {
        names = ";xcb;wayland"; // Qt picks one itself where none is named
    }
    std::string named;
    const auto add = [&named](const std::string& part) {
        named += part.empty() || named.empty() ? part : ", " + part;
    };
    const bool x11 = names.find(";xcb") != std::string::npos;
    const bool wayland = names.find(";wayland") != std::string::npos;
    add(x11 ? Setting(chosen.display, "-display", "DISPLAY") : "");
    add(wayland ? Setting(std::nullopt, "", "WAYLAND_DISPLAY") : "");
    add(platform);
    if (named.empty()) {
        named = texts::kNoDisplayNamed;
    }
    return named;
}

[[noreturn]] void NoDisplay() {
    std::fprintf(stderr, texts::kNoDisplay, DisplayNamed().c_str());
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
    // Qt takes its options out of argv as it reads them.
    for (auto [name, value] :
         {std::pair{"platform", &chosen.platform}, std::pair{"display", &chosen.display},
          std::pair{"visual", &chosen.visual}}) {
        if (const auto given = QtOptionValue(argc, argv, name)) {
            *value = std::string(*given);
        }
    }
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
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && screen->depth() < kLeastDepth) {
        const int depth = screen->depth();
        const std::string named = DisplayNamed();
        app.reset();
        std::fprintf(stderr, texts::kTooFewColours, depth, named.c_str(), kLeastDepth);
        std::exit(1); // as where no display answers: the game cannot be shown here
    }
    // Qt would crash making the window on a visual the screen does not have.
    if (x11 && chosen.visual &&
        !IsVisualOfScreen(*chosen.visual, chosen.display ? chosen.display->c_str() : nullptr)) {
        const std::string named = DisplayNamed();
        app.reset();
        std::fprintf(stderr, texts::kNoSuchVisual, chosen.visual->c_str(), named.c_str());
        std::exit(2); // as for any other value the command line cannot take
    }
    return app;
}

} // namespace tessimo
