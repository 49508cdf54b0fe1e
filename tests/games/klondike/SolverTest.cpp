// Klondike's numbered deals pinned card by card, and its solver's answers checked through the
// rules.
#include <gtest/gtest.h>

#include <string>

#include "games/klondike/KlondikeDeals.h"
#include "games/klondike/KlondikeSolver.h"

namespace klondike {
namespace {

std::string text(const std::vector<Card>& cards, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < cards.size(); ++i)
        out += (i ? " " : "") + cards[i].ToString();
    return out;
}

TEST(KlondikeNumberedDeal, NumbersDealThePinnedDecks) {
    struct Pin {
        std::uint32_t n;
        bool spanish;
        const char* first;
    };
    const Pin pins[] = {{1, false, "05#4 02#1 11#4 03#4 08#3 05#1"},
                        {1, true, "03#1 02#4 10#2 03#4 12#4 03#3"},
                        {987654321, false, "11#4 06#1 03#1 06#2 08#2 12#1"}};
    for (const Pin& p : pins)
        EXPECT_EQ(text(deckNumber(p.n, p.spanish), 6), p.first) << p.n << " " << p.spanish;
}

TEST(KlondikeNumberedDeal, TheDealLaysPileZeroHighestAndTurnsEachTopUp) {
    const KTable t = tableOf(deckNumber(7, true), true, 3);
    EXPECT_EQ(t.stock.size(), 48u - 28u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(t.piles[i].size(), 7 - i);
        EXPECT_EQ(t.down[i], static_cast<int>(6 - i));
    }
    // The deck's last card is dealt first, onto pile 0.
    const auto deck = deckNumber(7, true);
    EXPECT_EQ(t.piles[0][0], deck.back().numero + 16 * deck.back().pal);
}

// Every mode: a won line replays through the rules to a table that finishes by itself.
TEST(KlondikeSolve, WonLinesAreLegalMoveByMove) {
    int won = 0;
    for (const bool spanish : {false, true})
        for (const int draw : {1, 3})
            for (std::uint32_t n = 1; n <= 2; ++n) {
                KTable t = tableOf(deckNumber(n, spanish), spanish, draw);
                const auto r = solveTable(t, {100000});
                if (r.verdict != cards::Verdict::Won) continue;
                ++won;
                for (const KMove& m : r.line) {
                    ASSERT_TRUE(isLegal(t, m)) << n << " " << spanish << " " << draw;
                    applyMove(t, m);
                }
                EXPECT_TRUE(finishesByItself(t));
            }
    EXPECT_GE(won, 5) << "of 8 deals";
}

// Each two lies on the other's ace, face down, and the three of spades in the stock finds no
// place: turning the stock over and over changes nothing.
TEST(KlondikeSolve, ADeadTableIsProvenLost) {
    for (const int draw : {1, 3}) {
        KTable t;
        t.draw = draw;
        t.piles[0] = {1 + 16, 2 + 32};
        t.piles[1] = {1 + 32, 2 + 16};
        t.down = {1, 1, 0, 0, 0, 0, 0};
        t.stock = {3 + 48};
        const auto r = solveTable(t);
        EXPECT_EQ(r.verdict, cards::Verdict::Lost) << "draw " << draw;
        EXPECT_GE(r.states, 2u);
        // With the aces face up instead, it is won.
        t.down = {0, 0, 0, 0, 0, 0, 0};
        t.piles[0] = {1 + 16};
        t.piles[1] = {1 + 32, 2 + 16};
        t.foundations = {0, 0, 0, 0};
        t.stock = {2 + 32};
        EXPECT_EQ(solveTable(t).verdict, cards::Verdict::Won) << "draw " << draw;
    }
}

TEST(KlondikeSolve, MovesAgainstTheRulesAreNotLegal) {
    const KTable t = tableOf(deckNumber(1, false), false, 1);
    // A face-down card, a card on no foundation, and the stock always.
    EXPECT_FALSE(isLegal(t, {KMove::From::Pile, t.piles[0][0], KMove::To::Pile, 3}));
    EXPECT_FALSE(isLegal(t, {KMove::From::Foundation, 1 + 16, KMove::To::Pile, 3}));
    EXPECT_TRUE(isLegal(t, {KMove::From::Stock, 0, KMove::To::Pile, 0}));
}

}  // namespace
}  // namespace klondike
