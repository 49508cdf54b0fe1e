// The coin store: opening its screen, and one purchase from the press to its confirmed credit
// with the ledger and the preferences on disk (each step durable before the next).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Logs.h"
#include "economy/Shop.h"
#include "economy/buttonShop.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "tools/AppContext.h"

namespace {

namespace fs = std::filesystem;

void BM_OpenShop(benchmark::State& state) {
    app::Logs::isDebug = false;
    auto app = tools::AppContext::headless(1);
    for (auto _ : state) {
        app->tree().loadScreenNow("Shop");
        app->tree().runFrame(1.0 / 60);
    }
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMicrosecond);

void BM_PurchaseOnDisk(benchmark::State& state) {
    app::Logs::isDebug = false;
    const fs::path dir = fs::temp_directory_path() / ("store-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        auto app = tools::AppContext::headless(
            1, engine::Prefs::openFile(dir / "prefs.sqlite"), {}, nullptr,
            tools::AppContext::purchaseLedgerFile(dir / "prefs.sqlite"));
        app->tree().loadScreenNow("Shop");
        for (int i = 0; i < 3; ++i) app->tree().runFrame(1.0 / 60);
        engine::ui::Button* buy = app->tree()
                                      .findPath("CanvasShop/Grid/Button750")
                                      ->getComponent<economy::buttonShop>()
                                      ->b;
        for (auto _ : state) {
            buy->click();
            // The decision, then the delivery and its confirmation in the next frame.
            app->tree().runFrame(1.0 / 60);
            app->tree().runFrame(1.0 / 60);
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PurchaseOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
