// Headless play of the Klondike table against real time, a whole won game, and painting a card
// face.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/StringUtil.h"
#include "art/CardArt.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/clock/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A deal, then a stock tap every half second and a tap on each tableau top: 20 s of game time.
void BM_KlondikeHeadlessPlay(benchmark::State& state) {
    double played = 0;
    for (auto _ : state) {
        auto app = tools::AppContext::headless(11);
        auto& tree = app->tree();
        tree.camera().setScreenSize(1080, 1920);
        tree.loadScreenNow("GameSceneZorarured");
        for (int frame = 0; frame < 20 * 60; ++frame) {
            if (frame > 5 * 60 && frame % 30 == 0) {
                const char* target = frame % 60 == 0 ? "ButtonPiloBaralla" : "Pilo06";
                if (engine::Node* n = tree.findPath(target)) {
                    const engine::Vec2 at = tree.camera().worldToScreen(n->position());
                    tree.input().pointerDown(at);
                    tree.input().pointerUp(at);
                }
            }
            tree.runFrame(kFrame);
        }
        played += 20.0;
    }
    // Seconds of game time per second of wall time: how much faster than real time.
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KlondikeHeadlessPlay)->Unit(benchmark::kMillisecond);

// A whole won game, mode 3, from the deal through the player's taps, the automatic finish and
// the closing animation to the finish screen and the next deal, in simulated time.
const char kWinScript[] = TEST_FIXTURES_DIR "/klondike/win-mode3-seed61.script";

void BM_KlondikeWonGame(benchmark::State& state) {
    std::ifstream file(kWinScript);
    const std::string script((std::istreambuf_iterator<char>(file)), {});
    double played = 0;
    for (auto _ : state) {
        auto app = tools::AppContext::headless(61);
        engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
        std::istringstream in(script);
        std::ostringstream out, err;
        if (tools::ScriptRunner(*app, screen, out, err).run(in, kWinScript) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        played += app->tree().time();
    }
    state.counters["game_seconds"] =
        benchmark::Counter(played / static_cast<double>(state.iterations()));
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KlondikeWonGame)->Unit(benchmark::kMillisecond);

// Turning the window across the square with a dealt table: the table laid out again, every
// card resized and whatever travels carried along; then the first frame drawn in the new shape.
void BM_KlondikeTurnTheWindow(benchmark::State& state) {
    auto app = tools::AppContext::headless(11);
    auto& tree = app->tree();
    tree.setScreenSize(1920, 1080);
    engine::HeadlessScreen wide(1920, 1080, app->pictures(), app->text());
    engine::HeadlessScreen tall(1080, 1920, app->pictures(), app->text());
    tree.loadScreenNow("GameSceneZorarured");
    for (int frame = 0; frame < 5 * 60; ++frame) tree.runFrame(kFrame);
    bool isWide = true;
    for (auto _ : state) {
        isWide = !isWide;
        tree.setScreenSize(isWide ? 1920 : 1080, isWide ? 1080 : 1920);
        tree.runFrame(kFrame);
        if (state.range(0) != 0) (isWide ? wide : tall).draw(tree);
    }
}
BENCHMARK(BM_KlondikeTurnTheWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("drawn")
    ->Unit(benchmark::kMicrosecond);

// The first turn of a fresh program's dealt table, drawn: every card painted at its new size.
void BM_KlondikeFirstTurnDrawn(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto app = tools::AppContext::headless(11);
        auto& tree = app->tree();
        tree.setScreenSize(1080, 1920);
        engine::HeadlessScreen wide(1920, 1080, app->pictures(), app->text());
        engine::HeadlessScreen tall(1080, 1920, app->pictures(), app->text());
        tree.loadScreenNow("GameSceneZorarured");
        for (int frame = 0; frame < 5 * 60; ++frame) tree.runFrame(kFrame);
        tall.draw(tree);
        state.ResumeTiming();
        tree.setScreenSize(1920, 1080);
        tree.runFrame(kFrame);
        wide.draw(tree);
    }
}
BENCHMARK(BM_KlondikeFirstTurnDrawn)->Unit(benchmark::kMillisecond);

void BM_PaintPokerCourtCard(benchmark::State& state) {
    engine::PictureBank bank;
    art::addCardPictures(bank);
    const std::string name = art::pokerFaceName(13, 2);
    for (auto _ : state) benchmark::DoNotOptimize(bank.paint(name, 140, 200));
}
BENCHMARK(BM_PaintPokerCourtCard)->Unit(benchmark::kMillisecond);

// The rider on his horse: the Spanish court of most parts.
void BM_PaintSpanishCourtCard(benchmark::State& state) {
    engine::PictureBank bank;
    art::addCardPictures(bank);
    const std::string name = art::spanishFaceName(11, 3);
    for (auto _ : state) benchmark::DoNotOptimize(bank.paint(name, 140, 200));
}
BENCHMARK(BM_PaintSpanishCourtCard)->Unit(benchmark::kMillisecond);

// A Spanish number card whose pictures take their suit's hue (the four-colour deck) and the same
// card with its large rank and suit: what a table opened in those looks paints per card.
void BM_PaintSpanishCardInLook(benchmark::State& state) {
    engine::PictureBank bank;
    art::addCardPictures(bank, {state.range(0) != 0, state.range(1) != 0});
    const std::string name = art::spanishFaceName(7, 4);
    for (auto _ : state) benchmark::DoNotOptimize(bank.paint(name, 140, 200));
}
BENCHMARK(BM_PaintSpanishCardInLook)
    ->ArgNames({"four", "large"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
