// Which card may go where: the rules on values for both decks, and the target a tap chooses.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Draggable.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {
namespace {

using engine::Node;

// `spanish` picks the deck for the tableau test. The foundation rule gets no deck, so there it
// only shows up in the failure text.
struct ValueCase {
    bool spanish;
    Card moving;
    std::optional<Card> onto;  // absent: an empty pile
    bool allowed;
};

std::string describe(const ValueCase& c) {
    return std::string(c.spanish ? "Spanish " : "poker ") + c.moving.ToString() + " onto " +
           (c.onto ? c.onto->ToString() : "empty");
}

// Card takes rank, then suit. Card(6, 2) goes onto Card(7, 1) because 6 + 1 = 7 and the suits
// differ in colour, but Card(6, 2) onto Card(7, 4) keeps the colour and is refused. An empty pile
// takes only the deck's highest rank, 13 in poker and 12 in the Spanish deck.
TEST(KlondikeRules, TableauTakesOneRankLowerInTheOtherColourOfThePokerDeck) {
    const ValueCase cases[] = {
        {false, Card(6, 2), Card(7, 1), true},
        {false, Card(6, 2), Card(7, 3), true},
        {false, Card(6, 2), Card(7, 2), false},
        {false, Card(6, 2), Card(7, 4), false},
        {false, Card(6, 1), Card(7, 4), true},
        {false, Card(6, 3), Card(7, 2), true},
        {false, Card(6, 1), Card(7, 3), false},
        {false, Card(5, 2), Card(7, 1), false},
        {false, Card(8, 2), Card(7, 1), false},
        {false, Card(13, 1), std::nullopt, true},
        {false, Card(12, 1), std::nullopt, false},
        {false, Card(1, 1), std::nullopt, false},
        // The Spanish deck has no colours; only the rank counts.
        {true, Card(6, 2), Card(7, 2), true},
        {true, Card(6, 1), Card(7, 3), true},
        {true, Card(6, 4), Card(7, 1), true},
        {true, Card(5, 1), Card(7, 1), false},
        {true, Card(7, 1), Card(6, 2), false},
        {true, Card(12, 3), std::nullopt, true},
        {true, Card(11, 3), std::nullopt, false},
    };
    for (const auto& c : cases) {
        // A new game for each row keeps one row's deck from reaching the next. No deal runs here,
        // so both deck fields are set by hand and must agree.
        CanvasGame game;
        game.isCartesSpanish = c.spanish;
        game.nCartesPal = c.spanish ? 12 : 13;
        EXPECT_EQ(game.isPiloPossible(c.moving, c.onto ? &*c.onto : nullptr), c.allowed)
            << describe(c);
    }
}

TEST(KlondikeRules, ColoursAreSuitsOneAndThreeAgainstTwoAndFour) {
    struct Row {
        int a, b;
        bool differ;
    };
    // The ranks stay at 5 onto 6, so only the suits vary. The last two rows use suits outside 1 to
    // 4, which must never count as a different colour.
    const Row rows[] = {{1, 2, true},  {1, 4, true},  {3, 2, true},  {3, 4, true}, {1, 3, false},
                        {2, 4, false}, {2, 2, false}, {1, 5, false}, {0, 2, false}};
    for (const auto& r : rows)
        EXPECT_EQ(CanvasGame::isPiloPockerPossible(Card(5, r.a), Card(6, r.b)), r.differ)
            << r.a << "/" << r.b;
}

TEST(KlondikeRules, FoundationTakesTheAceThenTheNextOfItsSuit) {
    // An empty foundation takes rank 1 alone; after that the suit must match and the rank must be
    // exactly one higher. The last row shows that an equal card is refused too.
    const ValueCase cases[] = {
        {false, Card(1, 3), std::nullopt, true}, {false, Card(2, 3), std::nullopt, false},
        {false, Card(2, 3), Card(1, 3), true},   {false, Card(2, 3), Card(1, 1), false},
        {false, Card(3, 3), Card(1, 3), false},  {false, Card(13, 4), Card(12, 4), true},
        {true, Card(12, 2), Card(11, 2), true},  {true, Card(1, 2), Card(1, 2), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanvasGame::isPiloFinalPossible(c.moving, c.onto ? &*c.onto : nullptr), c.allowed)
            << describe(c);
}

// Piles are numbered across the whole table: 0 to 6 the tableau, 7 to 10 the foundations. The
// fourth foundation, index 3, is therefore 7 + 3 = 10.
struct TapCase {
    const char* name;
    TableLayout layout;
    const char* tapped;
    int expectedPile;  // -1: the card stays
};
// Names the case in test listings and failures.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class KlondikeTap : public KlondikeFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(KlondikeTap, PrefersTheFoundationThenTheHighestPile) {
    // The deal has to finish before `lay`, which needs a table at rest.
    table.deal(false, false, 8);
    table.lay(GetParam().layout);
    Node& card = table.card(GetParam().tapped);
    // Taken before the tap, as the case where the card stays compares against it.
    Node* before = card.parent();
    table.tapCard(card);
    table.settle();
    if (GetParam().expectedPile < 0) {
        EXPECT_EQ(card.parent(), before);
    } else {
        // Tableau cards hang on one another in a chain, so the direct parent may be another card;
        // getPiloPare gives the pile itself. The search below confirms that the pile's own list
        // holds the card as well.
        EXPECT_EQ(table.game().getPiloPare(&card), &table.pile(GetParam().expectedPile));
        const std::vector<Node*> cards = table.pileCards(GetParam().expectedPile);
        EXPECT_NE(std::find(cards.begin(), cards.end(), &card), cards.end());
    }
}

// With 03#2 on pile 2 and 03#4 on pile 5, 02#1 goes to 5. The king finds piles 2 and 4 empty and
// takes 4. From pile 4, 02#1 still moves down to pile 1 rather than 0. In NoLegalPlace both sixes
// share the colour of 05#1, so it stays.
INSTANTIATE_TEST_SUITE_P(
    Klondike, KlondikeTap,
    ::testing::Values(
        TapCase{
            "FoundationBeforeAnyPile",
            {.tableau = {{{"02#1"}, {}, {"03#2"}, {}, {}, {"03#4"}}}, .foundations = {{{"01#1"}}}},
            "02#1",
            7},
        TapCase{"HighestOfTwoPiles",
                {.tableau = {{{"02#1"}, {}, {"03#2"}, {}, {}, {"03#4"}}}},
                "02#1",
                5},
        TapCase{"HighestEvenBelowTheCardsOwnPile",
                {.tableau = {{{"03#4"}, {"03#2"}, {}, {}, {"02#1"}}}},
                "02#1",
                1},
        TapCase{"AKingToTheHighestEmptyPile",
                {.tableau = {{{"13#3"}, {"05#1"}, {}, {"06#2"}, {}, {"07#1"}, {"08#2"}}}},
                "13#3",
                4},
        TapCase{"ARunGoesWithItsBottomCard",
                {.tableau = {{{"~09#1", "06#1", "05#2"}, {}, {}, {"07#2"}}}},
                "06#1",
                3},
        TapCase{"NoLegalPlace", {.tableau = {{{"05#1"}, {"06#1"}, {"06#3"}}}}, "05#1", -1},
        TapCase{"WasteTopToItsFoundation",
                {.foundations = {{{}, {}, {}, {"01#4"}}}, .waste = {"09#1", "02#4"}},
                "02#4",
                10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace klondike::test
