// The app's own advertisements: painting an interstitial's panel at the phone's size (once per
// size, then kept as a texture), and a whole frame of the Klondike table under a playing
// interstitial with its card scene moving, drawn in software.
#include <benchmark/benchmark.h>

#include <memory>

#include "art/AdArt.h"
#include "design/AdvertDesign.h"
#include "design/Screens.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "engine/ads/LocalVideoNetwork.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/render/TextRasterizer.h"

namespace {

void BM_PaintAdPanel(benchmark::State& state) {
    engine::PictureBank bank;
    art::addAdPictures(bank);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(bank.paint(art::adPanelName(0), w, h));
}
// 20.4 by 31.2 units on the phone's 1080 by 1920 screen, and in the 506 by 900 window.
BENCHMARK(BM_PaintAdPanel)
    ->ArgNames({"w", "h"})
    ->Args({979, 1498})
    ->Args({459, 702})
    ->Unit(benchmark::kMillisecond);

struct PlayingInterstitial : engine::HeadlessPlatform {
    engine::TextRasterizer text;
    engine::LocalVideoNetwork video{design::buildAdvert, {}};
    std::unique_ptr<engine::SceneTree> tree;
    std::unique_ptr<engine::HeadlessScreen> screen;

    PlayingInterstitial(int w, int h) {
        design::addPictures(pictures);
        tree = std::make_unique<engine::SceneTree>(services().with(video));
        tree->camera().setScreenSize(w, h);
        video.attach(*tree);
        design::registerScreens(*tree);
        tree->loadScreenNow("GameSceneZorarured");
        run(5);  // the deal, and the placements ready
        economy::FullBanner::showInterstitial();
        screen = std::make_unique<engine::HeadlessScreen>(w, h, pictures, text);
        run(0.5);
        screen->draw(*tree, true);
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) tree->runFrame(1.0 / 60);
    }
};

void BM_FrameUnderAnInterstitial(benchmark::State& state) {
    PlayingInterstitial p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double drawn = 0;
    for (auto _ : state) {
        // Frames of the card scene's 4.5-second loop: moving cards, then a pause.
        p.tree->runFrame(1.0 / 60);
        drawn += p.screen->draw(*p.tree) ? 1 : 0;
    }
    // The share of frames that changed the picture.
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameUnderAnInterstitial)
    ->ArgNames({"w", "h"})
    ->Args({1080, 1920})
    ->Args({506, 900})
    ->Unit(benchmark::kMillisecond);

}  // namespace
