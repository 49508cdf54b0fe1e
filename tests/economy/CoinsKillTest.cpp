// The coins under kills: a program killed at random moments of its first start, its daily gift
// in flight and its purchases and their crediting. After each kill the next start must find
// every coin owed exactly once and every file healthy. COINS_KILLS sets the number of kills
// (bench/store_kill_storms.sh runs long storms).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "economy/CoinsHelper.h"
#include "economy/DailyCoinsManager.h"
#include "economy/DayTicks.h"
#include "economy/Shop.h"
#include "economy/buttonShop.h"
#include "engine/Diagnostics.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/purchases/ScriptedPurchaseService.h"
#include "engine/ui/Button.h"
#include "tools/AppContext.h"

namespace economy {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr char kMenu[] = "MainSceneZorarured";
constexpr int kFirstRunCoins = 250;

int coinsOf(const std::string& sku) {
    for (const auto& [action, item] : Shop::defaultActions())
        if (item.sku == sku) return item.coins;
    return 0;
}

std::string integrity(const fs::path& file) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return "cannot open";
    }
    std::string answer;
    sqlite3_exec(
        raw, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &answer, nullptr);
    sqlite3_close(raw);
    return answer;
}

// One start of the program on the folder's files at 10:00 of `day`.
class Start {
  public:
    Start(const fs::path& dir, sys_days day)
        : app_(tools::AppContext::headless(
              1, engine::Prefs::openFile(dir / "prefs.sqlite"),
              time_point_cast<system_clock::duration>(day + hours(10)), nullptr,
              tools::AppContext::purchaseLedgerFile(dir / "prefs.sqlite"))) {}
    tools::AppContext& app() { return *app_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->tree().runFrame(1.0 / 60);
    }
    void load(const std::string& screen) {
        app_->tree().loadScreenNow(screen);
        frames(2);
    }
    void buy(const std::string& action) {
        app_->tree()
            .root()
            .find("CanvasShop/Grid/Button" + action)
            ->getComponent<buttonShop>()
            ->b->click();
        frames(2);
    }
    int coins() { return CoinsHelper::getCoins(app_->prefs()); }

  private:
    std::unique_ptr<tools::AppContext> app_;
};

// The child: a start, the daily flight, then purchases until it is killed. It writes one letter
// per stage so the parent knows where the kill fell.
[[noreturn]] void runUntilKilled(const fs::path& dir, sys_days day, int out) {
    auto say = [out](char stage) {
        if (write(out, &stage, 1) != 1) _exit(1);
    };
    engine::DiagnosticsCapture quiet;
    say('o');  // opening the files
    Start run(dir, day);
    run.load(kMenu);
    say('f');  // the gift is flying
    // At about the pace of a window, so kills fall in the flight too.
    for (int i = 0; i < 200; ++i) {
        run.frames(1);
        usleep(50);
    }
    say('s');
    run.load("Shop");
    static constexpr const char* kActions[] = {"350", "750", "2000", "4500", "10000"};
    for (int i = 0;; ++i) {
        say('p');  // a purchase and its crediting
        run.buy(kActions[i % 5]);
    }
}

TEST(CoinsKill, NoKillLosesOrDoublesACoinAndEveryFileStaysHealthy) {
    const char* asked = std::getenv("COINS_KILLS");
    const int kills = asked ? std::atoi(asked) : 100;
    const fs::path dir = fs::temp_directory_path() / ("coins-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::DiagnosticsCapture quiet;
    std::mt19937 random(23);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    constexpr char kAims[] = {'o', 'f', 'p'};
    std::map<char, int> killedIn;
    const sys_days first = year{2026} / December / 1;
    for (int round = 0; round < kills; ++round) {
        const sys_days day = first + days(round);
        int stages[2];
        ASSERT_EQ(pipe(stages), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(stages[0]);
            runUntilKilled(dir, day, stages[1]);
        }
        close(stages[1]);
        // Each round aims at one stage, then waits a random while into it: every stage is hit
        // however fast the machine runs.
        const char aim = kAims[round % std::size(kAims)];
        char stage = 0;
        while (stage != aim) ASSERT_EQ(read(stages[0], &stage, 1), 1) << "round " << round;
        std::this_thread::sleep_for(microseconds(delayMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";
        for (char c; read(stages[0], &c, 1) == 1;) stage = c;
        close(stages[0]);
        ++killedIn[stage];

        // The next start, on the same day: whatever the killed run had not given comes now.
        Start next(dir, day);
        next.load(kMenu);
        next.load("Shop");
        next.frames(2);
        int paid = 0;
        for (const auto& e : dynamic_cast<engine::ScriptedPurchaseService&>(next.app().purchases())
                                 .ledger()
                                 .entries()) {
            ASSERT_NE(e.state, "purchased") << "round " << round << ": " << e.id << " uncredited";
            if (e.state == "consumed") paid += coinsOf(e.product);
        }
        ASSERT_EQ(next.app().prefs().getString(DailyCoinsManager::kKey),
                  std::to_string(DayTicks::ofDate(year_month_day{day})))
            << "round " << round;
        ASSERT_EQ(next.coins(), kFirstRunCoins + 10 * (round + 1) + paid) << "round " << round;
    }
    for (const char* file : {"prefs.sqlite", "purchases.sqlite"})
        EXPECT_EQ(integrity(dir / file), "ok") << file;
    // The kills fell in every stage: the start, the flight and the purchases.
    for (const char stage : {'o', 'f', 'p'}) EXPECT_GT(killedIn[stage], 0) << stage;
    for (const auto& [stage, count] : killedIn)
        RecordProperty(std::string("killed_in_") + stage, count);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace economy
