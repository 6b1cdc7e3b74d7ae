// Random play on the real widgets: clicks anywhere, access keys, focus keys,
// menu commands, the help box and the odd new game or window, with the
// model's invariants and the screen checked after every input.
//   TESSIMO_SOAK_SEED     replays a run (the seed is printed)
//   TESSIMO_SOAK_EVENTS   inputs to run (default 100000)
//   TESSIMO_SOAK_SECONDS  time bound (default 60)
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "literal_form.h"
#include "model/digits.h"
#include "screen.h"
#include "soak_inputs.h"
#include "window/game_window.h"
#include "window/qt_platform.h"

namespace tessimo {
namespace {

// The real message box; the clock reading comes from the soak's generator,
// so that a seed replays the same hidden numbers.
class SeededPlatform final : public QtPlatform {
  public:
    SeededPlatform(QWidget& window, std::mt19937& rng) : QtPlatform(window), rng_(rng) {}
    float Timer() override { return std::uniform_real_distribution<float>(0, 86400)(rng_); }

  private:
    std::mt19937& rng_;
};

bool ThreeDigits(const std::string& s) {
    return s.size() == 3 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a slot shows: nothing, its blank box, or a digit picture.
enum class Shows { Nothing, Blank, Digit };

// Empty when the model keeps its invariants and the screen shows it.
std::string Broken(const Form& form, const Form& screen, bool& started, bool& judged) {
    Shows shows[kSlotCount + 1]{};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        int visible = 0;
        for (int n = slot; n <= kPictureCount; n += kSlotCount) {
            if (form.Picture(n).Visible) {
                ++visible;
                shows[slot] = n == BlankBox(slot) ? Shows::Blank : Shows::Digit;
            }
        }
        if (visible > 1)
            return "slot " + std::to_string(slot) + " shows " + std::to_string(visible) + " boxes";
    }
    for (int slot = 2; slot <= kSlotCount; ++slot) {
        if ((shows[slot - 1] == Shows::Nothing && shows[slot] != Shows::Nothing) ||
            (shows[slot - 1] == Shows::Blank && shows[slot] == Shows::Digit)) {
            return "slot " + std::to_string(slot) + " is filled before the slot to its left";
        }
    }
    const std::string& counter = form.Label2.Caption;
    const int attempt = std::atoi(counter.c_str());
    if (attempt < 1 || attempt > 10 || std::to_string(attempt) != counter)
        return "attempt counter \"" + counter + "\"";
    started = started || form.Label12.Caption != "Label12";
    judged = judged || form.Label13.Caption != "Label13";
    if (started && !ThreeDigits(form.Label12.Caption))
        return "hidden number \"" + form.Label12.Caption + "\"";
    if (judged && !ThreeDigits(form.Label13.Caption))
        return "guess text \"" + form.Label13.Caption + "\"";
    if (!(screen == form))
        return "the screen differs from the model in:\n" + testing::Differences(form, screen);
    return {};
}

std::uint32_t Seed() {
    if (const char* s = std::getenv("TESSIMO_SOAK_SEED"))
        return static_cast<std::uint32_t>(std::stoul(s));
    return std::random_device{}();
}

long FromEnv(const char* name, long fallback) {
    const char* s = std::getenv(name);
    return s ? std::stol(s) : fallback;
}

// The offscreen platform warns of every window feature it lacks; that is noise here.
QtMessageHandler loud = nullptr;
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        loud(type, context, message);
}

TEST(Soak, RandomInputsKeepTheModelAndTheScreenInStep) {
    static int argc = 1;
    static char name[] = "soak_test";
    static char* argv[] = {name, nullptr};
    loud = qInstallMessageHandler(QuietOffscreen);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // "&Beenden" is followed by a fresh window
    QApplication::setDoubleClickInterval(200);

    const std::uint32_t seed = Seed();
    std::cout << "soak seed " << seed << " (TESSIMO_SOAK_SEED replays it)" << std::endl;
    std::mt19937 rng(seed);
    const long events = FromEnv("TESSIMO_SOAK_EVENTS", 100000);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::seconds(FromEnv("TESSIMO_SOAK_SECONDS", 60));

    std::unique_ptr<GameWindow> window;
    bool started = false, judged = false;
    long windows = 0, boxes = 0, won = 0, lost = 0;
    auto open = [&] {
        window.reset(); // the old one first: one Form1 at a time
        window = std::make_unique<GameWindow>(
            [&](QWidget& w) { return std::make_unique<SeededPlatform>(w, rng); });
        window->ShowCentred();
        window->activateWindow(); // keys go to the focus, as for a player
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        started = judged = false;
        ++windows;
    };
    open();

    // Closes the help box from inside its own event loop, one random way or another.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            CloseModal(*box, rng);
            if (QApplication::activeModalWidget())
                closer.start(0);
        }
    });

    std::deque<std::string> recent;
    long done = 0;
    for (; done < events && std::chrono::steady_clock::now() < deadline; ++done) {
        closer.start(0);
        const std::string before = window->Model().Label8.Caption;
        std::optional<Form> expected;
        recent.push_back(RandomInput(*window, rng, expected));
        if (recent.size() > 12)
            recent.pop_front();
        QCoreApplication::processEvents();

        const std::string& message = window->Model().Label8.Caption;
        won += message == literal::kRight && message != before;
        lost += message == literal::kOver && message != before;

        std::string fault =
            Broken(window->Model(), testing::ReadScreen(*window, testing::FindControls(*window)),
                   started, judged);
        if (fault.empty() && QApplication::activeModalWidget())
            fault = "the help box stayed open";
        if (fault.empty() && expected && !(window->Model() == *expected))
            fault = "the model differs from the rules' in:\n" +
                    testing::Differences(window->Model(), *expected);
        if (!fault.empty()) {
            std::string trail;
            for (const auto& input : recent)
                trail += "\n  " + input;
            FAIL() << fault << "\nafter input " << done << " of seed " << seed
                   << ", the last inputs:" << trail;
        }
        if (!window->isVisible()) {
            open(); // "&Beenden" took the window away
        }
    }
    std::cout << done << " inputs, " << windows << " windows, " << won << " games won, " << lost
              << " lost, " << boxes << " help boxes closed" << std::endl;
    EXPECT_GT(done, 0);
}

} // namespace
} // namespace tessimo
