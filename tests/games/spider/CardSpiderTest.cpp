// The Spider card value, its text form, and the deck of each mode.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "games/spider/CardSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

// Pins down the card value first, then the decks built from it. The first two tests work on bare
// CardSpider values. The deck test opens a table in each mode, counts what inicialitzarBaralla
// returns by suit and by text form, and so relies on ToString giving equal cards the same text.
// The last test opens a table with a stored mode that Spider does not have and follows it through
// a whole deal.
TEST(CardSpider, TextFormIsPlainDecimalAndReadsBack) {
    const struct {
        CardSpider card;
        const char* text;
    } cases[] = {{{13, 4}, "13#4"}, {{1, 1}, "1#1"}, {{7, 3}, "7#3"}, {{10, 2}, "10#2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.card.ToString(), c.text);
        EXPECT_EQ(CardSpider(c.text), c.card) << c.text;
    }
    // Each text breaks the form in its own way: empty, no separator, no rank, no suit, a letter
    // for the rank, something after the suit.
    for (const char* bad : {"", "7", "#3", "7#", "x#3", "7#3x"})
        EXPECT_THROW(CardSpider{std::string_view(bad)}, std::invalid_argument) << bad;
}

TEST(CardSpider, CopiesOfOneCardAreEqualAndOrderedByRankPlusHundredTimesSuit) {
    const CardSpider a(7, 3), b(a), other(7, 2);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_FALSE(a.Equals(&other));
    EXPECT_EQ(a.GetHashCode(), 307);
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&b), 0);
    EXPECT_GT(a.CompareTo(&other), 0);
    const CardSpider aceOfTwo(1, 2);
    // The suit outweighs the rank: a king of suit 1 is 13 + 100 = 113, an ace of suit 2 is 1 + 200
    // = 201.
    EXPECT_LT(CardSpider(13, 1).CompareTo(&aceOfTwo), 0);
    std::unordered_set<CardSpider> set{a, b, other};
    EXPECT_EQ(set.size(), 2u);
}

struct DeckCase {
    int mode;
    std::map<int, int> perSuit;  // cards of each suit
    int copies;                  // of each card
};
void PrintTo(const DeckCase& c, std::ostream* os) {
    *os << "mode " << c.mode;
}

class SpiderDeck : public SpiderFixture, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(SpiderDeck, Holds104CardsOfTheModesSuits) {
    table.open(GetParam().mode);
    table.step();
    const std::vector<CardSpider> deck = table.game().inicialitzarBaralla();
    ASSERT_EQ(deck.size(), 104u);
    std::map<int, int> perSuit;
    std::map<std::string, int> copies;
    for (const CardSpider& c : deck) {
        ++perSuit[c.pal];
        ++copies[c.ToString()];
    }
    // Comparing whole maps also catches a card of a suit the mode must not have.
    EXPECT_EQ(perSuit, GetParam().perSuit);
    for (const auto& [text, n] : copies) EXPECT_EQ(n, GetParam().copies) << text;
}

// Cards per suit are 13 ranks times the copies: 13 x 8 = 104, 13 x 4 = 52, 13 x 2 = 26.
INSTANTIATE_TEST_SUITE_P(
    Spider, SpiderDeck,
    ::testing::Values(DeckCase{GamePrefSpider::PALS_1, {{4, 104}}, 8},
                      DeckCase{GamePrefSpider::PALS_2, {{3, 52}, {4, 52}}, 4},
                      DeckCase{GamePrefSpider::PALS_4, {{1, 26}, {2, 26}, {3, 26}, {4, 26}}, 2}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// "game_mode" is shared with Klondike, whose last mode may be 3.
TEST_F(SpiderFixture, AStoredModeOutsideTheThreeIsPlayedAndCountedAsOneSuit) {
    table.open(3);
    table.stepSeconds(4);
    EXPECT_EQ(GamePrefSpider::getGameMode(table.prefs), GamePrefSpider::PALS_1);
    EXPECT_EQ(table.allCards().size(), 54u);
    for (const engine::Node* c : table.allCards()) EXPECT_EQ(CanvasGameSpider::getCard(c).pal, 4);
}

}  // namespace
}  // namespace spider::test
