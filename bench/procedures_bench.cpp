// Time per click of each event procedure, from the states a player meets.
// Each iteration first restores the start state (a Form assignment that reuses
// its strings' storage); BM_Restore times that alone.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "model/digits.h"
#include "rules/procedures.h"
#include "system_platform.h"

namespace tessimo {
namespace {

// A game with hidden number 407 after the digits typed so far, each "&OK"ed
// three at a time: "123" is one entry, "123O" a judged one.
Form Game(std::string_view script) {
    Form form;
    testing::FakePlatform platform;
    platform.Next(407);
    Neu_Click(form, platform);
    for (char step : script) {
        if (step == 'O') {
            Command1_Click(form);
        } else {
            Image_Click(form, DigitTile(step - '0'));
        }
    }
    return form;
}

std::string Wrong(int attempts) {
    std::string s;
    for (int i = 0; i < attempts; ++i) {
        s += "123O";
    }
    return s;
}

struct Case {
    const char* name;
    Form start;
    std::function<void(Form&)> click;
};

void RegisterAll() {
    static SystemPlatform platform;
    static const std::vector<Case> cases = {
        {"BM_Restore", Game("12"), [](Form&) {}},
        {"BM_Neu_Click/splash", Form{}, [](Form& f) { Neu_Click(f, platform); }},
        {"BM_Neu_Click/in_game", Game(Wrong(4) + "12"), [](Form& f) { Neu_Click(f, platform); }},
        {"BM_Image_Click/slot1", Game(""), [](Form& f) { Image_Click(f, 4); }},
        {"BM_Image_Click/slot3", Game("12"), [](Form& f) { Image_Click(f, 4); }},
        {"BM_Image_Click/full", Game("123"), [](Form& f) { Image_Click(f, 4); }},
        {"BM_Command2_Click/full", Game("123"), [](Form& f) { Command2_Click(f); }},
        {"BM_Command1_Click/wrong", Game("123"), [](Form& f) { Command1_Click(f); }},
        {"BM_Command1_Click/right", Game("407"), [](Form& f) { Command1_Click(f); }},
        {"BM_Command1_Click/tenth_wrong", Game(Wrong(9) + "123"),
         [](Form& f) { Command1_Click(f); }},
    };
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) {
            Form form = c.start;
            for (auto _ : state) {
                form = c.start;
                c.click(form);
                benchmark::DoNotOptimize(form);
                benchmark::ClobberMemory();
            }
        });
    }
}

} // namespace
} // namespace tessimo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tessimo::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
