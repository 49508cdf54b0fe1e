// Statistics per game and mode: what a win and a game given up change, a store from before them,
// a whole won game through the real screens, and kills during the writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/prefs/Prefs.h"
#include "games/cards/Statistics.h"
#include "games/klondike/GamePref.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

namespace fs = std::filesystem;

// One game's end: won with points, moves and seconds, or given up.
struct Ending {
    // When this is false the three numbers go unused: record() passes them on only for a win.
    bool won;
    int points = 0, moves = 0, seconds = 0;
};
Ending win(int points, int moves, int seconds) {
    return {true, points, moves, seconds};
}
const Ending kGivenUp{false};

// Klondike mode 2 is fixed here and must match what the parameterised test reads back. won() hands
// its changes to setTogether to be written as one group, while abandoned() takes the store and
// writes for itself.
void record(engine::Prefs& prefs, const Ending& e) {
    if (e.won)
        prefs.setTogether(Statistics::won(prefs, "klondike", 2, e.points, e.moves, e.seconds));
    else
        Statistics::abandoned(prefs, "klondike", 2);
}

struct Case {
    const char* name;
    std::vector<Ending> games;
    // Filled by position, in the order played, won, streak, best streak, best score, best time,
    // fewest moves. win() takes moves before seconds, so win(120, 90, 300) ends as 120, 300, 90.
    GameStatistics expected;
    int winRate;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class StatisticsAfter : public ::testing::TestWithParam<Case> {};

TEST_P(StatisticsAfter, GamesWonAndGivenUp) {
    auto prefs = engine::Prefs::inMemory();
    // Order matters: a game given up resets the streak, so win, win, given up, win leaves a streak
    // of 1 and a best of 2.
    for (const Ending& e : GetParam().games) record(*prefs, e);
    const GameStatistics s = Statistics::read(*prefs, "klondike", 2);
    EXPECT_EQ(s, GetParam().expected);
    EXPECT_EQ(s.winRate(), GetParam().winRate);
    // Another mode and another game keep their own.
    EXPECT_EQ(Statistics::read(*prefs, "klondike", 3), GameStatistics{});
    EXPECT_EQ(Statistics::read(*prefs, "spider", 2), GameStatistics{});
}

// The names become test name suffixes, so they must be unique and hold no spaces or punctuation. A
// win in 0 seconds is expected as a best time of 1.
INSTANTIATE_TEST_SUITE_P(
    Games, StatisticsAfter,
    ::testing::Values(
        Case{"Nothing", {}, {}, 0},
        Case{"OneWin", {win(120, 90, 300)}, {1, 1, 1, 1, 120, 300, 90}, 100},
        Case{"OneGivenUp", {kGivenUp}, {1, 0, 0, 0, 0, 0, 0}, 0},
        Case{"TheStreakEndsAtAGameGivenUp",
             {win(10, 50, 60), win(10, 50, 60), kGivenUp, win(10, 50, 60)},
             {4, 3, 1, 2, 10, 60, 50},
             75},
        Case{"BestsAreEachTheBestOfAnyWin",
             {win(100, 80, 300), win(50, 60, 400), win(70, 90, 200)},
             {3, 3, 3, 3, 100, 200, 60},
             100},
        Case{"AFirstWinOfNoPointsStillSetsTheBests", {win(0, 40, 0)}, {1, 1, 1, 1, 0, 1, 40}, 100},
        Case{"TheRateIsRounded", {win(5, 5, 5), kGivenUp, kGivenUp}, {3, 1, 0, 1, 5, 5, 5}, 33}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Statistics, AStoreFromBeforeThemReadsAsNothingPlayed) {
    const fs::path dir = fs::temp_directory_path() / ("stats-old-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // What an older program kept: records, no statistics.
        auto prefs = engine::Prefs::openFile(dir / "prefs.sqlite");
        prefs->setInt("win_matches3", 7);
        prefs->setInt("max_points3", 900);
        prefs->setInt("spider_win_matches0", 2);
        prefs->setInt("win_matches", 4);
    }
    // The first handle closed with the block above, so this one reads what reached the file.
    auto prefs = engine::Prefs::openFile(dir / "prefs.sqlite");
    for (const char* game : {"klondike", "spider", "freecell"})
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(Statistics::read(*prefs, game, mode), GameStatistics{}) << game << mode;
    // The records stay as they were, under their own keys.
    EXPECT_EQ(prefs->getInt("win_matches3"), 7);
    EXPECT_EQ(prefs->getInt("max_points3"), 900);
    fs::remove_all(dir);
}

// A won game through the real screens: its statistics match its records, written with them.
struct WonGame {
    const char* game;
    const char* script;
    // The script's moves belong to the deal this seed gives, so the two must be changed together.
    std::uint32_t seed;
    int mode;
    // Key of the win count kept in the records. Its shape differs by game: Klondike's ends in the
    // mode, Spider's adds a prefix as well, FreeCell's has neither.
    const char* winsKey;
};
void PrintTo(const WonGame& g, std::ostream* os) {
    *os << g.game;
}

class WonThroughTheScreens : public ::testing::TestWithParam<WonGame> {};

TEST_P(WonThroughTheScreens, CountsOneGamePlayedAndWonWithItsResult) {
    const WonGame& g = GetParam();
    auto app = tools::AppContext::headless(g.seed);
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/" + g.script);
    ASSERT_TRUE(in);
    std::ostringstream out, err;
    ASSERT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, g.script), 0) << err.str();
    const engine::Prefs& prefs = app->prefs();
    const GameStatistics s = Statistics::read(prefs, g.game, g.mode);
    // Checked first and fatally: a script that ended without a win would make the comparisons
    // below meaningless.
    ASSERT_EQ(prefs.getInt(g.winsKey), 1);
    EXPECT_EQ(s.played, 1);
    EXPECT_EQ(s.won, 1);
    EXPECT_EQ(s.streak, 1);
    EXPECT_EQ(s.bestStreak, 1);
    // This key holds the last result rather than a best. With a single win the two are equal.
    EXPECT_EQ(s.bestScore, prefs.getInt("points"));
    EXPECT_EQ(s.fewestMoves, prefs.getInt("movements"));
    const std::string time = prefs.getString("time");
    ASSERT_EQ(time.size(), 5u) << time;
    // Minutes and seconds are cut from the text, so "04:10" gives 4 * 60 + 10 = 250. The floor of
    // 1 matches how a win in 0 seconds is kept.
    EXPECT_EQ(s.bestTime,
              std::max(1, std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3))));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WonThroughTheScreens,
    ::testing::Values(WonGame{"klondike", "klondike/win-mode3-seed61.script", 61, 3,
                              "win_matches3"},
                      WonGame{"spider", "spider/one_suit_win.txt", 1, 0, "spider_win_matches0"},
                      WonGame{"freecell", "freecell/win_seed_5.txt", 5, 0, "win_matches"}),
    [](const auto& info) { return std::string(info.param.game); });

// The child: wins (records and statistics in one write, as a table's finish does) and games given
// up, until it is killed. One letter per write started.
[[noreturn]] void writeUntilKilled(const fs::path& file, int out) {
    engine::DiagnosticsCapture quiet;
    auto prefs = engine::Prefs::openFile(file);
    for (int i = 0;; ++i) {
        const char stage = i % 3 == 2 ? 'a' : 'w';
        // The letter goes out before the store is touched, so the parent can aim its kill at the
        // writes. _exit leaves without running the exit handlers inherited from the parent.
        if (write(out, &stage, 1) != 1) _exit(1);
        if (stage == 'a') {
            Statistics::abandoned(*prefs, "klondike", 3);
        } else {
            // saveWin takes no mode and the parent looks up win_matches3, so the mode has to be in
            // the store first.
            prefs->setInt("game_mode", 3);
            klondike::GamePref::saveWin(*prefs, 100 + i, 90, "01:00",
                                        Statistics::won(*prefs, "klondike", 3, 100 + i, 90, 60));
        }
    }
}

TEST(StatisticsKill, AKillDuringAWriteNeverCountsAWinHalf) {
    // STATS_KILLS sets the number of rounds. Text that is no number counts as 0, and then the last
    // check fails because nothing was played.
    const char* asked = std::getenv("STATS_KILLS");
    const int kills = asked ? std::atoi(asked) : 100;
    const fs::path dir = fs::temp_directory_path() / ("stats-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The rounds share this file, so a new child opens what the last kill left behind.
    const fs::path file = dir / "prefs.sqlite";
    engine::DiagnosticsCapture quiet;
    std::mt19937 random(29);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastPlayed = 0;
    for (int round = 0; round < kills; ++round) {
        int stages[2];
        ASSERT_EQ(pipe(stages), 0);
        // The parent's store from the round before was closed at the end of the loop body. An open
        // SQLite connection must not be carried across a fork.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(stages[0]);
            writeUntilKilled(file, stages[1]);
        }
        // With its own copy of the write end closed, the parent's read returns 0 if the child dies
        // early, instead of waiting for ever.
        close(stages[1]);
        char stage = 0;
        ASSERT_EQ(read(stages[0], &stage, 1), 1) << "round " << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        // Reaping the child makes sure it is gone, and its file locks with it, before the store is
        // opened again.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        close(stages[0]);

        auto prefs = engine::Prefs::openFile(file);
        const GameStatistics s = Statistics::read(*prefs, "klondike", 3);
        // A win is in the records and the statistics together, or in neither.
        ASSERT_EQ(s.won, prefs->getInt("win_matches3")) << "round " << round;
        ASSERT_EQ(s.bestScore, prefs->getInt("max_points3")) << "round " << round;
        ASSERT_GE(s.played, s.won) << "round " << round;
        // Equality is allowed, since a kill may land before the round's first write is finished.
        ASSERT_GE(s.played, lastPlayed) << "round " << round << ": a game played was lost";
        ASSERT_LE(s.streak, s.bestStreak) << "round " << round;
        lastPlayed = s.played;
    }
    // Without this the test could pass on an empty store, where the checks above only compare 0
    // with 0.
    EXPECT_GT(lastPlayed, 0) << "no write ever finished before a kill";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cards::test
