// FreeCell's numbered deals: the classic ones in their published layout, ours pinned card by card,
// and the solver's answers on them checked through the rules.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "games/freecell/FreeCellDeals.h"
#include "games/freecell/FreeCellSolver.h"

namespace freecell {
namespace {

// A row across the cascades in the usual short form ("JD 2D ..."), row 0 at the bottom.
std::string row(const LaidDeal& deal, std::size_t r) {
    const SolverTable t = tableOf(deal);
    static const char* ranks = "A23456789TJQK";
    static const char* suits = "?CHDS";
    std::string out;
    for (const auto& c : t.cascades) {
        if (r >= c.size()) continue;
        if (!out.empty()) out += ' ';
        out += ranks[(c[r] & 15) - 1];
        out += suits[c[r] >> 4];
    }
    return out;
}

struct Row {
    std::uint32_t deal;
    std::size_t row;
    const char* cards;
};

TEST(FreeCellNumberedDeal, ClassicDealsLieInTheirPublishedLayout) {
    const Row rows[] = {{1, 0, "JD 2D 9H JC 5D 7H 7C 5H"},
                        {1, 1, "KD KC 9S 5S AD QC KH 3H"},
                        {1, 6, "6S 9C 2H 6H"},
                        {617, 0, "7D AD 5C 3S 5S 8C 2D AH"},
                        {617, 1, "TD 7S QD AC 6D 8H AS KH"}};
    for (const Row& r : rows)
        EXPECT_EQ(row(dealNumber(r.deal), r.row), r.cards) << "deal " << r.deal << " row " << r.row;
}

// Our own numbers past the classic ones: pinned, so a number deals the same everywhere.
TEST(FreeCellNumberedDeal, OurNumbersDealThePinnedTables) {
    const Row rows[] = {{32001, 0, "9S 8H TC 2D 2H QS 5H 4C"},
                        {32001, 6, "QC KH 6C JH"},
                        {123456789, 0, "4S TD 4D QH KH AH 3D 5S"}};
    for (const Row& r : rows)
        EXPECT_EQ(row(dealNumber(r.deal), r.row), r.cards) << "deal " << r.deal << " row " << r.row;
}

TEST(FreeCellNumberedDeal, EveryDealHoldsEachCardOnceInSevensAndSixes) {
    for (const std::uint32_t n : {1u, 617u, 32000u, 32001u, 999999999u}) {
        const SolverTable t = tableOf(dealNumber(n));
        std::vector<int> seen(80, 0);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(t.cascades[i].size(), (n <= kClassicDeals ? i < 4 : i >= 4) ? 7u : 6u)
                << "deal " << n << " cascade " << i;
            for (SolverCard c : t.cascades[i]) ++seen[c];
        }
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) EXPECT_EQ(seen[rank + 16 * suit], 1);
    }
}

// A won line is replayed through the rules move by move and ends with every card home.
TEST(FreeCellSolve, AWonLineIsLegalMoveByMoveAndWins) {
    for (const std::uint32_t n : {1u, 617u, 32001u}) {
        SolverTable t = tableOf(dealNumber(n));
        const auto r = solveTable(t);
        ASSERT_EQ(r.verdict, cards::Verdict::Won) << "deal " << n;
        for (const SolverMove& m : r.line) {
            ASSERT_TRUE(isLegal(t, m)) << "deal " << n << ": " << m.card;
            applyMove(t, m);
        }
        EXPECT_TRUE(isWon(t)) << "deal " << n;
    }
}

TEST(FreeCellSolve, ClassicDeal11982IsProvenLost) {
    const auto r = solveTable(tableOf(dealNumber(11982)), {3000000});
    EXPECT_EQ(r.verdict, cards::Verdict::Lost) << r.states << " positions";
    EXPECT_GT(r.states, 1000u);
}

TEST(FreeCellSolve, ABudgetTooSmallAnswersUnknown) {
    const auto r = solveTable(tableOf(dealNumber(1)), {50});
    EXPECT_EQ(r.verdict, cards::Verdict::Unknown);
    EXPECT_TRUE(r.line.empty());
}

TEST(FreeCellSolve, AMoveAgainstTheRulesIsNotLegal) {
    const SolverTable t = tableOf(dealNumber(1));
    // Deal 1: the five of hearts lies under six cards, the six of hearts on top of cascade 3.
    EXPECT_FALSE(isLegal(t, {"5#2", SolverMove::Place::Cell, 0, 0}));
    EXPECT_FALSE(isLegal(t, {"6#2", SolverMove::Place::Foundation, 1, 0}));
    EXPECT_FALSE(isLegal(t, {"2#2", SolverMove::Place::Cascade, 0, 0}));
    EXPECT_TRUE(isLegal(t, {"6#2", SolverMove::Place::Cell, 0, 0}));
    EXPECT_TRUE(isLegal(t, {"6#2", SolverMove::Place::Cell, 3, 0}));
}

}  // namespace
}  // namespace freecell
