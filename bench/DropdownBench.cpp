// The menus' drop-down panel: a frame of the Klondike menu while the panel glides, drawn at the
// window's size, and the first opening of the panel, which draws its pictures for the first time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/clock/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "shell/ButtonDropdown.h"
#include "tools/AppContext.h"

namespace {

// The window opens 506 by 900 pixels.
constexpr int kWidth = 506, kHeight = 900;

struct Menu {
    tools::AppContext app{engine::Prefs::inMemory(), std::make_unique<engine::SilentAudio>(),
                          std::make_unique<engine::VirtualClock>(std::chrono::system_clock::now()),
                          7};
    engine::HeadlessScreen screen{kWidth, kHeight, app.pictures(), app.text()};
    shell::ButtonDropdown* dropdown = nullptr;

    Menu() {
        app.tree().camera().setScreenSize(kWidth, kHeight);
        app.tree().loadScreenNow("MainSceneZorarured");
        // Past the menu's own entrance.
        for (int i = 0; i < 120; ++i) app.tree().runFrame(1.0 / 60);
        screen.draw(app.tree(), true);
        dropdown = app.tree().findByName("Dropdown")->getComponent<shell::ButtonDropdown>();
    }
    void frame() {
        app.tree().runFrame(1.0 / 60);
        benchmark::DoNotOptimize(screen.draw(app.tree(), true));
    }
};

// The glide of 780 units takes about 20 frames at 60 a second; a toggle every 30 frames keeps
// it moving most of the time.
void BM_MenuFrameWhilePanelGlides(benchmark::State& state) {
    Menu m;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 30 == 0) m.dropdown->MovePanel();
        m.frame();
    }
}
BENCHMARK(BM_MenuFrameWhilePanelGlides)->Unit(benchmark::kMicrosecond);

// From the press to the panel at rest, down, on a menu drawn once before.
void BM_FirstOpeningOfThePanel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Menu m;
        state.ResumeTiming();
        m.dropdown->MovePanel();
        for (int i = 0; i < 30; ++i) m.frame();
    }
}
BENCHMARK(BM_FirstOpeningOfThePanel)->Unit(benchmark::kMillisecond);

}  // namespace
