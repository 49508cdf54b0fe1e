// A won game's coins against kills: the program killed at any moment of the end of a won
// game, from the stored result through the closing animation and the finish screen's flight,
// then started again on the same preference file, has paid the win exactly once if it counted
// it, and nothing otherwise.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "app/Logs.h"
#include "economy/CoinsHelper.h"
#include "economy/DailyCoinsManager.h"
#include "economy/DayTicks.h"
#include "economy/FinishPayout.h"
#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "shell/App.h"
#include "tools/AppContext.h"

namespace economy::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kCoinsBefore = 120;

class ProgramRun {
  public:
    explicit ProgramRun(const fs::path& prefs)
        : app_(tools::AppContext::headless(5, engine::Prefs::openFile(prefs))) {}
    engine::SceneTree& tree() { return app_->tree(); }
    engine::Prefs& prefs() { return app_->prefs(); }
    void run(double seconds) {
        for (long i = 0; i < std::lround(seconds * 60); ++i) tree().runFrame(1.0 / 60);
    }

  private:
    std::unique_ptr<tools::AppContext> app_;
};

// The child's run: a dealt FreeCell table, then (after telling `ready`) the end of a won game
// to the finish screen and past it.
[[noreturn]] void playTheEnd(const fs::path& prefs, int ready) {
    app::Logs::isDebug = false;
    engine::DiagnosticsCapture quiet;
    ProgramRun child(prefs);
    child.tree().loadScreenNow("GameSceneFreeCell");
    child.run(4);
    auto* game = child.tree().root().getComponentInChildren<freecell::CanvasGameFreeCell>();
    if (!game) _exit(2);
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(1);
    game->startTask(game->finishPartida());
    child.run(5.5);
    child.tree().loadScreenNow("MainSceneFreeCell");
    child.run(0.5);
    _exit(0);
}

class FinishPayoutKill : public ::testing::Test {
  protected:
    // In memory where the system has it: a kill, unlike a power cut, leaves what the kernel has.
    fs::path dir =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("finish-payout-kill-" + std::to_string(getpid()));
    fs::path prefs = dir / "prefs.sqlite";

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    void freshFile() {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        auto p = engine::Prefs::openFile(prefs);
        CoinsHelper::saveCoins(*p, kCoinsBefore);
        shell::App::saveFirstCoins(*p, true);  // the first-run coins were given long ago
        p.reset();
        // Today's gift too: the menu at the end would credit it at once.
        ProgramRun run(prefs);
        run.prefs().setString(DailyCoinsManager::kKey,
                              std::to_string(DayTicks::today(run.tree().services().clock())));
    }

    // Runs the child, killed `delay` after it is ready (never, for a negative delay); whether
    // the kill cut it short, and how long it ran after being ready.
    std::pair<bool, Clock::duration> runChild(Clock::duration delay) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("pipe");
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("fork");
        if (pid == 0) {
            close(ready[0]);
            playTheEnd(prefs, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        const auto from = Clock::now();
        if (started && delay >= Clock::duration::zero()) {
            std::this_thread::sleep_for(delay);
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!started) throw std::runtime_error("the child never became ready");
        if (!WIFSIGNALED(status) && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
            throw std::runtime_error("the child failed");
        return {WIFSIGNALED(status), Clock::now() - from};
    }
};

TEST_F(FinishPayoutKill, AtAnyMomentOfAWonGamesEndTheWinIsPaidExactlyOnceOrNotCounted) {
    engine::DiagnosticsCapture quiet;
    // One whole run tells how long the end takes here.
    freshFile();
    const auto [killed, whole] = runChild(Clock::duration(-1));
    ASSERT_FALSE(killed);
    {
        ProgramRun after(prefs);
        ASSERT_EQ(CoinsHelper::getCoins(after.prefs()), kCoinsBefore + FinishPayout::kWinCoins);
    }

    constexpr int kKills = 200;
    std::mt19937 random(29);
    std::uniform_real_distribution<double> share(0, 1);
    // The kills fall anywhere in a span that shrinks while runs end before it and grows while
    // they are cut short, so that a busy machine still sees kills in every part of the end.
    double span = std::chrono::duration<double>(whole).count();
    int cutShort = 0, leftOwing = 0, beforeTheResult = 0;
    for (int round = 0; round < kKills; ++round) {
        freshFile();
        const bool cut = runChild(std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(span * share(random))))
                             .first;
        cutShort += cut;
        span *= cut ? 1.02 : 0.9;
        {
            const auto left = engine::Prefs::openFile(prefs);
            leftOwing += FinishPayout::owed(*left) > 0;
            beforeTheResult += freecell::GamePrefFreeCell::getWinMatches(*left) == 0;
        }
        // Started again: the main menu's start-up settles what was left.
        ProgramRun again(prefs);
        again.tree().loadScreenNow("MainSceneFreeCell");
        again.run(0.1);
        const int wins = freecell::GamePrefFreeCell::getWinMatches(again.prefs());
        ASSERT_LE(wins, 1) << "round " << round;
        ASSERT_EQ(CoinsHelper::getCoins(again.prefs()),
                  kCoinsBefore + wins * FinishPayout::kWinCoins)
            << "round " << round;
        ASSERT_EQ(FinishPayout::owed(again.prefs()), 0) << "round " << round;
    }
    EXPECT_GT(cutShort, kKills / 4);
    EXPECT_GT(leftOwing, 0) << "no kill fell while the coins were owed";
    EXPECT_LT(beforeTheResult, kKills) << "no kill fell after the result was stored";
}

}  // namespace
}  // namespace economy::test
