// Which runs may be taken, where a run may go (with the pile-length limit and its king-to-ace
// exception), and where a tap sends it.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

using engine::Node;
using Cards = std::vector<std::string>;

// `n` face-down cards.
Cards down(int n) {
    // In a card's text `~` marks it face down, then come rank and suit: `~2#3` is a face-down 2 of
    // suit 3.
    return Cards(static_cast<std::size_t>(n), "~2#3");
}
Cards operator+(Cards a, const Cards& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Face-up cards of suit `pal` from rank `from` down to `to`.
Cards run(int pal, int from, int to) {
    // Both ends are included: run(1, 5, 3) gives 5, 4 and 3 of suit 1. A `from` below `to` gives
    // an empty list.
    Cards out;
    for (int r = from; r >= to; --r) out.push_back(CardSpider(r, pal).ToString());
    return out;
}

TEST_F(SpiderFixture, OnlyRunsOfOneSuitDescendingOneRankAtATimeAreTakenTheRestGoesGrey) {
    table.deal(GamePrefSpider::PALS_4);
    // The 9 is in sequence but of another suit, so it cannot be taken with the 8 and 7, which form
    // a run of their own.
    table.lay({.tableau = {down(2) + Cards{"9#1", "8#2", "7#2"}}});
    const auto cards = table.pileCards(0);
    EXPECT_FALSE(table.handled(*cards[1]));
    EXPECT_FALSE(table.grey(*cards[1])) << "face-down cards keep their tint";
    EXPECT_FALSE(table.handled(*cards[2]));
    EXPECT_TRUE(table.grey(*cards[2]));
    for (std::size_t i : {3u, 4u}) {
        EXPECT_TRUE(table.handled(*cards[i]));
        EXPECT_FALSE(table.grey(*cards[i]));
    }
    // A grey card cannot be tapped away either.
    table.tapCard(*cards[2]);
    table.settle();
    EXPECT_EQ(table.pileCards(0).size(), 5u);
    EXPECT_EQ(table.moves(), 0);
}

// The limit cases add the target's cards, the moving cards and the stacks left, and the sum may
// reach 25: 18 + 3 + 4 is allowed, 18 + 3 + 5 is not.
struct RuleCase {
    const char* name;
    Cards target;  // pile 1
    Cards moving;  // on pile 0, above two face-down cards; its first card moves
    int stacks;
    // `sameSuit` asks for a target card of the same suit, `notEmpty` rules out empty piles;
    // together they form the passes of a tap's search.
    bool sameSuit, notEmpty;
    bool allowed;
};
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class SpiderRules : public SpiderFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SpiderRules, IsPiloPossible) {
    const RuleCase& c = GetParam();
    table.deal(GamePrefSpider::PALS_4);
    table.lay({.tableau = {down(2) + c.moving, c.target}, .stacks = c.stacks});
    const Node* card = table.pileCards(0)[2];
    EXPECT_EQ(table.game().isPiloPossible(1, card, c.sameSuit, c.notEmpty), c.allowed);
}

// The cases named PastTheLimit all exceed 25, so only the exception can allow them. With ten
// face-down cards, 13 down to 4 and then 3, 2, 1, the sum is 10 + 10 + 3 + 5 = 28, yet the move
// passes because the joined run is complete, even across suits with `sameSuit` set. It fails once
// the run ends at 2 or its king is face down.
INSTANTIATE_TEST_SUITE_P(
    Spider, SpiderRules,
    ::testing::Values(
        RuleCase{"FiveOntoSixOfAnotherSuit", {"6#2"}, {"5#1"}, 5, false, false, true},
        RuleCase{
            "FiveOntoSixOfAnotherSuitWhenTheSuitMustMatch", {"6#2"}, {"5#1"}, 5, true, true, false},
        RuleCase{"FiveOntoSixOfItsSuitWhenTheSuitMustMatch", {"6#1"}, {"5#1"}, 5, true, true, true},
        RuleCase{"FiveOntoSixOfAnotherSuitOnANonEmptyPile", {"6#2"}, {"5#1"}, 5, false, true, true},
        RuleCase{"FiveOntoSeven", {"7#1"}, {"5#1"}, 5, false, false, false},
        RuleCase{"FiveOntoFour", {"4#1"}, {"5#1"}, 5, false, false, false},
        RuleCase{"AnyRunOntoAnEmptyPile", {}, {"9#3", "8#3"}, 5, false, false, true},
        RuleCase{"NotOntoAnEmptyPileWhenItMustHoldCards", {}, {"9#3"}, 5, false, true, false},
        RuleCase{"EighteenPlusThreePlusFiveStacksIsPastTheLimit", down(17) + Cards{"6#1"},
                 run(1, 5, 3), 5, false, false, false},
        RuleCase{"EighteenPlusThreePlusFourStacksIsTheLimit", down(17) + Cards{"6#1"}, run(1, 5, 3),
                 4, false, false, true},
        RuleCase{"PastTheLimitARunThatCompletesKingToAce", down(10) + run(1, 13, 4), run(1, 3, 1),
                 5, false, false, true},
        RuleCase{"PastTheLimitKingToAceIgnoresSuits", down(10) + run(2, 13, 4), run(1, 3, 1), 5,
                 true, true, true},
        RuleCase{"PastTheLimitARunThatStopsShortOfTheAce", down(10) + run(1, 13, 5), run(1, 4, 2),
                 5, false, false, false},
        RuleCase{"PastTheLimitAFaceDownKingBreaksTheWalk",
                 down(10) + Cards{"~13#1"} + run(1, 12, 4), run(1, 3, 1), 5, false, false, false},
        RuleCase{"PastTheLimitAFiveRunOntoAKingWithTwentyCards", down(19) + Cards{"13#1"},
                 run(1, 12, 8), 5, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
    const char* name;
    std::array<Cards, 10> tableau;
    int from;      // the pile whose first face-up card is tapped
    int expected;  // where it goes; -1 stays
};
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class SpiderTap : public SpiderFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(SpiderTap, SendsTheRunToTheFirstPileOfTheBestPass) {
    const TapCase& c = GetParam();
    table.deal(GamePrefSpider::PALS_4);
    table.lay({.tableau = c.tableau});
    // Cards come from the base upwards, so the first face-up one is the head of the run and
    // carries the rest with it.
    Node* first = nullptr;
    for (Node* n : table.pileCards(c.from))
        if (!first && CanvasGameSpider::isCartaDestapada(n)) first = n;
    ASSERT_NE(first, nullptr);
    const Node& card = *first;
    const std::size_t before = table.pileCards(c.from).size();
    table.tapCard(card);
    table.settle();
    if (c.expected < 0) {
        EXPECT_EQ(table.pileCards(c.from).size(), before);
        EXPECT_EQ(table.moves(), 0);
    } else {
        EXPECT_EQ(table.game().getPiloPare(const_cast<Node*>(&card)), &table.pile(c.expected));
        EXPECT_EQ(table.moves(), 1);
    }
}

// Full piles that take nothing, so that only the named piles are free.
std::array<Cards, 10> blocked(std::initializer_list<std::pair<int, Cards>> named) {
    std::array<Cards, 10> t;
    // An ace could only take a rank of 0, so these piles refuse every run, and as they hold cards
    // they do not count as empty.
    for (auto& p : t) p = {"~2#3", "1#3"};
    for (const auto& [i, cards] : named) t[static_cast<std::size_t>(i)] = cards;
    return t;
}

// The search starts at the pile numbered one below its own and goes down, from 0 on to 9: from
// pile 3 it visits 2, 1, 0, 9 and so on to 4. A first pass wants a card of the same suit, a second
// any suit, a third an empty pile. So for a 5 on pile 0, a 6 of its suit on pile 2 beats another 6
// on pile 9, though pile 9 is visited first.
INSTANTIATE_TEST_SUITE_P(
    Spider, SpiderTap,
    ::testing::Values(
        TapCase{"SameSuitSixBeatsOneEarlierInTheOrder",
                blocked({{0, {"5#1"}}, {9, {"6#2"}}, {2, {"6#1"}}}), 0, 2},
        TapCase{"AnySuitSixBeatsAnEmptyPile", blocked({{0, {"5#1"}}, {9, {}}, {2, {"6#2"}}}), 0, 2},
        TapCase{"FirstEmptyPileInTheOrderWhenNoneHoldsASix",
                blocked({{0, {"5#1"}}, {5, {}}, {7, {}}}), 0, 7},
        TapCase{"OrderStartsBelowItsOwnPileAndWraps",
                blocked({{3, {"~1#1", "9#4", "8#4"}}, {2, {"10#1"}}, {7, {"10#1"}}}), 3, 2},
        TapCase{"WrapsPastZeroToNine", blocked({{3, {"8#4"}}, {9, {"9#1"}}, {4, {"9#1"}}}), 3, 9},
        TapCase{"NowhereToGo", blocked({{3, {"8#4"}}}), 3, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spider::test
