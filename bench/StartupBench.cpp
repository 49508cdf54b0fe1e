// The in-process part of the start-up: the pictures and screens registered, the first text, the
// Klondike table's and the main menu's first frames drawn at the window's size.
#include <benchmark/benchmark.h>

#include <chrono>

#include "design/Screens.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/clock/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextRasterizer.h"
#include "tools/AppContext.h"

namespace {

// The window opens 506 by 900 pixels.
constexpr int kWidth = 506, kHeight = 900;

tools::AppContext makeApp() {
    return tools::AppContext(
        engine::Prefs::inMemory(), std::make_unique<engine::SilentAudio>(),
        std::make_unique<engine::VirtualClock>(std::chrono::system_clock::now()), 7);
}

void BM_RegisterPictures(benchmark::State& state) {
    for (auto _ : state) {
        engine::PictureBank bank;
        design::addPictures(bank);
        benchmark::DoNotOptimize(bank.size());
    }
}
BENCHMARK(BM_RegisterPictures)->Unit(benchmark::kMicrosecond);

// A fresh rasterizer's first counter text, as the table's HUD draws it.
void BM_FirstText(benchmark::State& state) {
    for (auto _ : state) {
        engine::TextRasterizer text;
        engine::TextStyle style;
        style.pixelSize = 26;
        style.bold = true;
        benchmark::DoNotOptimize(text.render("00:00", style));
    }
}
BENCHMARK(BM_FirstText)->Unit(benchmark::kMillisecond);

void BM_KlondikeFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto app = makeApp();
        auto& tree = app.tree();
        tree.camera().setScreenSize(kWidth, kHeight);
        engine::HeadlessScreen screen(kWidth, kHeight, app.pictures(), app.text());
        tree.loadScreenNow("GameSceneZorarured");
        tree.runFrame(0);
        benchmark::DoNotOptimize(screen.draw(tree, true));
    }
}
BENCHMARK(BM_KlondikeFirstFrame)->Unit(benchmark::kMillisecond);

// The screen the window opens on, at the window's first size.
void BM_MainMenuFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto app = makeApp();
        auto& tree = app.tree();
        tree.setScreenSize(1280, 720);
        engine::HeadlessScreen screen(1280, 720, app.pictures(), app.text());
        tree.loadScreenNow("MainSceneZorarured");
        tree.runFrame(0);
        benchmark::DoNotOptimize(screen.draw(tree, true));
    }
}
BENCHMARK(BM_MainMenuFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
