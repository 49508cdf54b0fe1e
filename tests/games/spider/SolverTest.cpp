// Spider's numbered deals and its solver's rules: the cap, the suit that leaves, the stock.
#include <gtest/gtest.h>

#include "games/spider/GamePrefSpider.h"
#include "games/spider/SpiderDeals.h"
#include "games/spider/SpiderSolver.h"

namespace spider {
namespace {

constexpr SCard card(int rank, int suit) {
    return static_cast<SCard>(rank + 16 * suit);
}

TEST(SpiderNumberedDeal, NumbersDealThePinnedDecksOfEachMode) {
    struct Pin {
        int mode;
        const char* first;
    };
    const Pin pins[] = {{GamePrefSpider::PALS_1, "6#4 3#4 12#4 9#4 2#4 8#4"},
                        {GamePrefSpider::PALS_2, "10#3 2#3 6#4 5#3 8#3 11#3"},
                        {GamePrefSpider::PALS_4, "5#3 8#1 10#2 9#3 11#1 12#3"}};
    for (const Pin& p : pins) {
        const auto deck = deckNumber(1, p.mode);
        std::string text;
        for (std::size_t i = 0; i < 6; ++i) text += (i ? " " : "") + deck[i].ToString();
        EXPECT_EQ(text, p.first) << "mode " << p.mode;
        EXPECT_EQ(deck.size(), 104u);
    }
}

TEST(SpiderNumberedDeal, TheDealLaysFiftyFourCardsAndKeepsFiftyInTheStock) {
    const STable t = dealTable(std::vector<SCard>(104, card(5, 4)));
    int cards = 0;
    for (std::size_t i = 0; i < kPiles; ++i) {
        EXPECT_EQ(t.piles[i].size(), i < 4 ? 6u : 5u);
        EXPECT_EQ(t.down[i], static_cast<int>(t.piles[i].size()) - 1);
        cards += static_cast<int>(t.piles[i].size());
    }
    EXPECT_EQ(cards, 54);
    EXPECT_EQ(stacksLeft(t), 5);
}

TEST(SpiderSolve, ARunOfOneSuitMovesOntoAnyHigherCardAndASuitLeaves) {
    STable t;
    for (int r = 13; r >= 2; --r) t.piles[0].push_back(card(r, 4));
    t.piles[1] = {card(3, 1), card(1, 4)};
    t.down[1] = 1;
    t.piles[2] = {card(9, 2)};
    // The ace onto the two: the suit leaves, and the three turns up.
    ASSERT_TRUE(isLegal(t, {false, card(1, 4), 1, 0}));
    applyMove(t, {false, card(1, 4), 1, 0});
    EXPECT_EQ(t.completed, 1);
    EXPECT_TRUE(t.piles[0].empty());
    EXPECT_EQ(t.down[1], 0);
    // A run of two suits is no run; onto a card not one higher, nothing.
    EXPECT_FALSE(isLegal(t, {false, card(9, 2), 2, 1}));
    EXPECT_TRUE(isLegal(t, {false, card(9, 2), 2, 0})) << "onto an empty pile";
    EXPECT_FALSE(isLegal(t, {true, 0, 0, 0})) << "no stock";
}

TEST(SpiderSolve, APileHoldsTwentyFiveCardsCountingTheStacksLeft) {
    STable t;
    // Twenty-two cards on pile 0 ending in a six, a five on pile 1, and one stack in the stock.
    for (int i = 0; i < 21; ++i) t.piles[0].push_back(card(13, 1));
    t.piles[0].push_back(card(6, 2));
    t.down[0] = 21;
    t.piles[1] = {card(5, 3)};
    t.stock.assign(10, card(1, 1));
    // 22 + 1 + 1 stack = 24: allowed; two stacks left would make it 25, still allowed; three
    // make 26.
    EXPECT_TRUE(isLegal(t, {false, card(5, 3), 1, 0}));
    t.stock.assign(30, card(1, 1));
    EXPECT_FALSE(isLegal(t, {false, card(5, 3), 1, 0}));
}

TEST(SpiderSolve, AWonLineIsLegalMoveByMove) {
    // One suit, the last four ranks of each of the eight suits laid out face up: easy to win.
    STable t;
    for (int s = 0; s < 8; ++s)
        for (int r = 1; r <= 13; ++r)
            t.piles[static_cast<std::size_t>((r + s) % kPiles)].push_back(card(r, 4));
    const auto r = solveTable(t, {200000});
    ASSERT_EQ(r.verdict, cards::Verdict::Won) << r.states;
    STable replay = t;
    for (const SMove& m : r.line) {
        ASSERT_TRUE(isLegal(replay, m));
        applyMove(replay, m);
    }
    EXPECT_TRUE(isWon(replay));
}

// Numbered deals of one and two suits, dealt whole with the stock: the search wins them and the
// line replays through the rules, deals included.
TEST(SpiderSolve, WinsNumberedDealsWithTheStock) {
    struct Deal {
        int mode;
        std::uint32_t number;
    };
    for (const Deal& d : {Deal{GamePrefSpider::PALS_1, 518}, Deal{GamePrefSpider::PALS_2, 123}}) {
        STable t = tableOf(deckNumber(d.number, d.mode));
        const auto r = solveTable(t, {400000});
        ASSERT_EQ(r.verdict, cards::Verdict::Won) << d.number << " " << r.states;
        int deals = 0;
        for (const SMove& m : r.line) {
            ASSERT_TRUE(isLegal(t, m)) << d.number;
            deals += m.deal;
            applyMove(t, m);
        }
        EXPECT_TRUE(isWon(t));
        EXPECT_EQ(deals, 5);
    }
}

}  // namespace
}  // namespace spider
