// The FreeCell table: a won game played by its script in simulated time, and one frame of the
// deal with the cards in flight drawn at the phone's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace {

// The script that wins deal 5 by drags, kept with the tests. The build tree's data link beside
// the programs leads to the source tree.
std::filesystem::path winScript() {
    const auto assets = std::filesystem::path(APP_BINARY_PATH).parent_path() / "assets";
    std::error_code ec;
    return std::filesystem::canonical(assets, ec).parent_path() / "tests" / "fixtures" /
           "freecell" / "win_seed_5.txt";
}

void BM_FreeCellScriptedWin(benchmark::State& state) {
    std::ifstream file(winScript());
    std::stringstream script;
    script << file.rdbuf();
    if (script.str().empty()) {
        state.SkipWithError("no win script");
        return;
    }
    double played = 0;
    for (auto _ : state) {
        auto app = tools::AppContext::headless(5);
        app->tree().camera().setScreenSize(1080, 1920);
        engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
        std::istringstream in(script.str());
        std::ostringstream out, err;
        if (tools::ScriptRunner(*app, screen, out, err).run(in, "win") != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        played += app->tree().time();
    }
    // Seconds of game time per second of wall time.
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FreeCellScriptedWin)->Unit(benchmark::kMillisecond);

// Two seconds into the deal: about forty cards dealt, the last dozen still gliding.
void BM_FreeCellDealFrameDrawn(benchmark::State& state) {
    auto app = tools::AppContext::headless(5);
    auto& tree = app->tree();
    tree.camera().setScreenSize(1080, 1920);
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
    tree.loadScreenNow("GameSceneFreeCell");
    for (int i = 0; i < 120; ++i) tree.runFrame(1.0 / 60);
    screen.draw(tree, true);
    for (auto _ : state) {
        state.PauseTiming();
        // The same moment every time: a fresh deal up to two seconds.
        tree.loadScreenNow("GameSceneFreeCell");
        for (int i = 0; i < 119; ++i) tree.runFrame(1.0 / 60);
        state.ResumeTiming();
        tree.runFrame(1.0 / 60);
        screen.draw(tree, true);
    }
}
BENCHMARK(BM_FreeCellDealFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
