// The Spider table: one frame with all 104 cards gliding, drawn by the software renderer at
// the phone's size; and a one-suit game played to its end by its script, in simulated time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "games/cards/CardNodes.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void frames(engine::SceneTree& tree, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) tree.runFrame(kFrame);
}

spider::CanvasGameSpider& table(engine::SceneTree& tree) {
    engine::Node* n = tree.findByName("CanvasGame");
    auto* g = n ? n->getComponent<spider::CanvasGameSpider>() : nullptr;
    if (!g) throw std::logic_error("no Spider table");
    return *g;
}

// Every card sets off again, to and fro across its pile's width, whenever it has arrived.
void keepGliding(engine::SceneTree& tree, spider::CanvasGameSpider& game) {
    tree.forEachInDrawOrder(
        [&](engine::Node& n) {
            if (!cards::isCard(&n) || n.getComponent<spider::MoveEffectTirarSpider>()) return;
            auto& glide = n.addComponent<spider::MoveEffectTirarSpider>();
            glide.canvasGame = &game;
            glide.speed = 3;
            const engine::Vec3 p = n.position();
            glide.aimAt({p.x + (n.localPosition().x > 0 ? -1.0f : 1.0f), p.y, 0});
        },
        false);
}

// All 104 cards on the table (the deal and the five stock deals), each of them gliding; one
// frame: input, fixed steps, per-frame steps, tasks and drawing at 1080x1920.
void BM_SpiderFrame104CardsGliding(benchmark::State& state) {
    auto app = tools::AppContext::headless(5);
    auto& tree = app->tree();
    tree.camera().setScreenSize(1080, 1920);
    spider::GamePrefSpider::saveGameMode(app->prefs(), spider::GamePrefSpider::PALS_4);
    tree.loadScreenNow("GameSceneSpider");
    frames(tree, 4);
    auto& game = table(tree);
    for (int deal = 0; deal < 5; ++deal) {
        game.pujarCartes();
        frames(tree, 1.2);
    }
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    keepGliding(tree, game);
    tree.runFrame(kFrame);
    screen.draw(tree, true);
    int cards = 0;
    tree.forEachInDrawOrder([&](engine::Node& n) { cards += cards::isCard(&n); }, false);
    for (auto _ : state) {
        keepGliding(tree, game);
        tree.runFrame(kFrame);
        benchmark::DoNotOptimize(screen.draw(tree));
    }
    state.counters["cards"] = cards;
}
BENCHMARK(BM_SpiderFrame104CardsGliding)->Unit(benchmark::kMillisecond);

std::string winScript() {
    const std::filesystem::path path =
        std::filesystem::path(TEST_FIXTURES_DIR) / "spider/one_suit_win.txt";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The won one-suit game of the tests' script, deal to last suit and end of game, headless
// and undrawn: how much faster than real time a whole game runs.
void BM_SpiderScriptedOneSuitWin(benchmark::State& state) {
    const std::string script = winScript();
    double played = 0;
    for (auto _ : state) {
        auto app = tools::AppContext::headless(1);
        app->tree().camera().setScreenSize(1080, 1920);
        engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
        std::istringstream in(script);
        std::ostringstream out, err;
        if (tools::ScriptRunner(*app, screen, out, err).run(in, "one_suit_win.txt") != 0)
            state.SkipWithError(err.str().c_str());
        played += app->tree().time();
    }
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpiderScriptedOneSuitWin)->Unit(benchmark::kMillisecond);

}  // namespace
