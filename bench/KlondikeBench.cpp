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
#include "engine/Audio.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "engine/backend/headless/HeadlessScreen.h"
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

}  // namespace
