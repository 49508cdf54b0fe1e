// Undo and the kept game: one undo with its redo on a full Spider table (104 cards, the five
// stock deals in the history), and one kept write after an action, on the frame thread and
// until it is a durable SQLite transaction in a file, with the bytes of table text written.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "games/cards/KeptGames.h"
#include "games/cards/UndoHistory.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "tools/AppContext.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void frames(engine::SceneTree& tree, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) tree.runFrame(kFrame);
}

// A Spider table in four suits with its five stock deals played, its preferences (and so its
// kept game) in a file of `dir`.
struct DealtSpider {
    std::filesystem::path dir;
    std::unique_ptr<tools::AppContext> app;
    spider::CanvasGameSpider* game = nullptr;
    cards::UndoHistory* history = nullptr;

    DealtSpider()
        : dir(std::filesystem::temp_directory_path() / ("undo-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir);
        app = tools::AppContext::headless(5, engine::Prefs::openFile(dir / "prefs.sqlite"));
        auto& tree = app->tree();
        tree.camera().setScreenSize(1080, 1920);
        spider::GamePrefSpider::saveGameMode(app->prefs(), spider::GamePrefSpider::PALS_4);
        tree.loadScreenNow("GameSceneSpider");
        frames(tree, 6);
        engine::Node* n = tree.findByName("CanvasGame");
        game = n ? n->getComponent<spider::CanvasGameSpider>() : nullptr;
        history = n ? n->getComponent<cards::UndoHistory>() : nullptr;
        if (!game || !history) throw std::logic_error("no Spider table");
        for (int deal = 0; deal < 5; ++deal) {
            game->pujarCartes();
            frames(tree, 2);
        }
        if (history->undoCount() != 5) throw std::logic_error("the deals were not recorded");
    }
    ~DealtSpider() {
        app.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_UndoAndRedoSpider104Cards(benchmark::State& state) {
    DealtSpider t;
    for (auto _ : state) {
        if (!t.history->undo() || !t.history->redo()) state.SkipWithError("refused");
    }
    state.SetItemsProcessed(2 * state.iterations());  // undos and redos
}
BENCHMARK(BM_UndoAndRedoSpider104Cards)->Unit(benchmark::kMicrosecond);

// An undo and a redo each change one state of the history, as an action does. `durable`
// waits for each write to be in the file (the writer's cost); otherwise only the frame's
// hand-over is timed.
void keptWrites(benchmark::State& state, bool durable) {
    DealtSpider t;
    auto& kept = cards::KeptGames::of(t.app->tree());
    const std::size_t before = kept.bytesWritten();
    std::int64_t writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.history->undo();
        state.ResumeTiming();
        t.history->keepNow();
        if (durable) kept.flush();
        state.PauseTiming();
        t.history->redo();
        state.ResumeTiming();
        t.history->keepNow();
        if (durable) kept.flush();
        writes += 2;
    }
    state.counters["bytes_per_action"] =
        static_cast<double>(kept.bytesWritten() - before) / static_cast<double>(writes);
    state.SetItemsProcessed(writes);
}

// The frame's part of keeping the game after an action: the table captured and handed over.
void BM_KeptWriteAfterAnAction(benchmark::State& state) {
    keptWrites(state, false);
}
BENCHMARK(BM_KeptWriteAfterAnAction)->Unit(benchmark::kMicrosecond);

// The same, each write waited for until it is durable in the file.
void BM_KeptWriteDurable(benchmark::State& state) {
    keptWrites(state, true);
}
BENCHMARK(BM_KeptWriteDurable)->Unit(benchmark::kMillisecond);

}  // namespace
