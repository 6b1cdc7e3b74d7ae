// Time per click on the real window (offscreen): the procedure plus the
// window's one-pass sync from the Form, and the same with the repaint the
// event loop then does. Each benchmark runs a cycle of clicks that returns to
// its start, so every sync has real changes to show. The floor is what a click
// costs a bare window that does none of the game's work: one label's text
// changed, and repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <functional>
#include <vector>

#include "model/digits.h"
#include "rules/procedures.h"
#include "screen.h"
#include "system_platform.h"
#include "window/game_window.h"
#include "window/sync.h"

namespace tessimo {
namespace {

using Click = std::function<void(Form&)>;

Click Tile(int digit) {
    return [digit](Form& f) { Image_Click(f, DigitTile(digit)); };
}

// Three tiles and "&Neu": back to three blank boxes.
std::vector<Click> EntryCycle() {
    return {Tile(1), Tile(2), Tile(3), Command2_Click};
}

// "N&eu Starten", then ten judged guesses: a whole lost game (won once in a thousand).
std::vector<Click> GameCycle() {
    static SystemPlatform platform;
    std::vector<Click> clicks{[](Form& f) { Neu_Click(f, platform); }};
    for (int attempt = 0; attempt < 10; ++attempt) {
        clicks.insert(clicks.end(), {Tile(1), Tile(2), Tile(3), Command1_Click});
    }
    return clicks;
}

void Run(benchmark::State& state, const std::vector<Click>& cycle, bool paint) {
    GameWindow window;
    window.ShowCentred();
    QCoreApplication::processEvents();
    const Controls controls = testing::FindControls(window);
    Form form;
    for (const Click& click : GameCycle())
        click(form); // a game is on
    for (auto _ : state) {
        for (const Click& click : cycle) {
            click(form);
            Show(form, window, controls);
            if (paint) {
                QCoreApplication::processEvents(); // the event loop repaints what changed
            }
        }
    }
    state.counters["per_click"] = benchmark::Counter(static_cast<double>(cycle.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_Entry_Sync(benchmark::State& s) {
    Run(s, EntryCycle(), false);
}
void BM_Entry_SyncPaint(benchmark::State& s) {
    Run(s, EntryCycle(), true);
}
void BM_Game_Sync(benchmark::State& s) {
    Run(s, GameCycle(), false);
}
void BM_Game_SyncPaint(benchmark::State& s) {
    Run(s, GameCycle(), true);
}
void Floor(benchmark::State& state, bool paint) {
    QWidget window;
    window.resize(329, 213);
    QLabel label(QStringLiteral("Meldung :"), &window);
    label.setGeometry(68, 172, 73, 17);
    window.show();
    QCoreApplication::processEvents();
    const QString texts[] = {QStringLiteral("kleiner!!!"), QStringLiteral("größer!!!")};
    int next = 0;
    for (auto _ : state) {
        label.setText(texts[next ^= 1]);
        if (paint) {
            QCoreApplication::processEvents();
        }
    }
    state.counters["per_click"] = benchmark::Counter(
        1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_Floor_Sync(benchmark::State& s) {
    Floor(s, false);
}
void BM_Floor_SyncPaint(benchmark::State& s) {
    Floor(s, true);
}

BENCHMARK(BM_Floor_Sync);
BENCHMARK(BM_Floor_SyncPaint);
BENCHMARK(BM_Entry_Sync);
BENCHMARK(BM_Entry_SyncPaint);
BENCHMARK(BM_Game_Sync);
BENCHMARK(BM_Game_SyncPaint);

} // namespace
} // namespace tessimo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
