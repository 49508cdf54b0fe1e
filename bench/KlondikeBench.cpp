// Headless play of the Klondike table against real time, and painting a card face.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/StringUtil.h"
#include "art/CardArt.h"
#include "engine/Audio.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "engine/render/PictureBank.h"
#include "tools/AppContext.h"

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
