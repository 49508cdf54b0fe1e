// A table's chances: each position of the history noted and checked on a worker thread, the
// last winnable one found behind a lost one, and a search stopped from outside.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "games/cards/BackgroundSearch.h"
#include "games/cards/StillWinnable.h"
#include "games/klondike/KlondikeDeals.h"
#include "games/klondike/KlondikeSolver.h"

namespace cards {
namespace {

// Positions are numbers; each one's verdict is known in advance.
struct Chances : ::testing::Test {
    std::map<int, Verdict> truth;
    StillWinnable<int> chances{[this](const int& t, const SolveBudget&) { return truth.at(t); },
                               1000};
    // One frame at rest at `depth` on position `t`, the answer awaited as headless runs do.
    void at(std::size_t depth, int t, bool check) {
        chances.follow(
            depth, [t] { return t; }, check, true);
        chances.follow(
            depth, [t] { return t; }, check, true);
    }
};

TEST_F(Chances, ChecksEachPositionAndFindsTheLastWinnableBehindALostOne) {
    truth = {{10, Verdict::Won}, {11, Verdict::Won}, {12, Verdict::Unknown}, {13, Verdict::Lost}};
    struct Step {
        std::size_t depth;
        int table;
        Verdict now;
        std::optional<std::size_t> back;
    };
    const Step steps[] = {{0, 10, Verdict::Won, std::nullopt},
                          {1, 11, Verdict::Won, 0},
                          {2, 12, Verdict::Unknown, 1},
                          {3, 13, Verdict::Lost, 1},
                          // Undone to where it was: the answers there still hold.
                          {1, 11, Verdict::Won, 0},
                          // Another action from there: a new position at depth 2.
                          {2, 13, Verdict::Lost, 1}};
    for (const Step& s : steps) {
        at(s.depth, s.table, true);
        EXPECT_EQ(chances.now(), s.now) << "depth " << s.depth;
        EXPECT_EQ(chances.lastWinnable(), s.back) << "depth " << s.depth;
    }
}

TEST_F(Chances, WithTheReadoutOffALostHintLooksBackForAWinnablePosition) {
    truth = {{20, Verdict::Won}, {21, Verdict::Lost}, {22, Verdict::Lost}};
    for (std::size_t d = 0; d < 3; ++d) at(d, static_cast<int>(20 + d), false);
    EXPECT_EQ(chances.now(), Verdict::Unknown) << "nothing checked";
    EXPECT_FALSE(chances.lastWinnable());
    chances.markLost();
    at(2, 22, false);
    EXPECT_EQ(chances.now(), Verdict::Lost);
    EXPECT_EQ(chances.lastWinnable(), 0u) << "depth 1 is lost too";
}

TEST(BackgroundSearch, HandsOverTheAnswerOnceAndAStopEndsTheSearchEarly) {
    const auto t = klondike::tableOf(klondike::deckNumber(1, false), false, 1);
    BackgroundSearch<SolveResult<klondike::KMove>> search;
    EXPECT_FALSE(search.take());
    search.start([t](std::stop_token stop) { return klondike::solveTable(t, {50000, stop}); });
    EXPECT_TRUE(search.running());
    const auto answer = search.take(true);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->verdict, Verdict::Won);
    EXPECT_EQ(answer->line.size(), klondike::solveTable(t, {50000}).line.size());
    EXPECT_FALSE(search.running());
    EXPECT_FALSE(search.take());
    // A stop asked before the search begins: it ends at its first look, long before the budget
    // this deal would use up.
    std::stop_source source;
    source.request_stop();
    const auto hard = klondike::tableOf(klondike::deckNumber(6, false), false, 1);
    const auto stopped = klondike::solveTable(hard, {5000000, source.get_token()});
    EXPECT_EQ(stopped.verdict, Verdict::Unknown);
    EXPECT_LT(stopped.states, 100000u);
}

}  // namespace
}  // namespace cards
