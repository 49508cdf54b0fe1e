// The FreeCell card value, its colours and text form, the node queries and the deck's faces.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "art/FreeCellArt.h"
#include "engine/Node.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/CardFreeCell.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {
namespace {

using engine::Node;

TEST(CardFreeCell, WritesItsTextWithoutALeadingZeroAndReadsEitherForm) {
    EXPECT_EQ(CardFreeCell(1, 4).ToString(), "1#4");
    EXPECT_EQ(CardFreeCell(13, 2).ToString(), "13#2");
    // The zero is dropped on reading, so "01#4" and "1#4" are the same card to both == and Equals.
    const CardFreeCell written("01#4");
    EXPECT_EQ(written, CardFreeCell(1, 4));
    const CardFreeCell other(1, 4);
    EXPECT_TRUE(written.Equals(&other));
    EXPECT_EQ(CardFreeCell("13#2"), CardFreeCell(13, 2));
    // Both parts must be there and be digits throughout: the last entry fails on the space alone.
    for (const char* bad : {"", "7", "#3", "7#", "x#3", "7#y", "7 #3"})
        EXPECT_THROW(CardFreeCell{std::string_view(bad)}, std::invalid_argument) << bad;
}

// The values here are 102, 113 and 201, so the suit decides first: the king of suit 1 still sorts
// below the ace of suit 2.
TEST(CardFreeCell, ComparesByRankPlusAHundredTimesTheSuit) {
    const CardFreeCell two(2, 1), king(13, 1), ace2(1, 2);
    EXPECT_FALSE(two.Equals(nullptr));
    // A card sorts after null.
    EXPECT_EQ(two.CompareTo(nullptr), 1);
    EXPECT_LT(two.CompareTo(&king), 0);
    EXPECT_LT(king.CompareTo(&ace2), 0);
    EXPECT_EQ(ace2.CompareTo(&ace2), 0);
    EXPECT_EQ(ace2.GetHashCode(), 201);
    // 52 entries are left only if no two deck texts read as equal cards, which tests reading and
    // equality together.
    std::unordered_set<CardFreeCell> all;
    for (const std::string& t : FreeCellTable::deckTexts()) all.insert(CardFreeCell(t));
    EXPECT_EQ(all.size(), 52u);
}

struct ColourCase {
    int pal;
    int colour;
};
// Names the case in test listings and failures.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << "suit " << c.pal;
}

class CardColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CardColour, GroupsSuitsTwoAndThreeAndTheFacesShowIt) {
    EXPECT_EQ(CardFreeCell(5, GetParam().pal).getColor(), GetParam().colour);
    // Poker hearts and diamonds (suits 2 and 4 of the poker deck) are the red faces.
    const int poker = art::freeCellPokerSuit(GetParam().pal);
    // The two numberings differ: this game's red suits are 2 and 3, the poker art's are 2 and 4.
    // The faces agree with the rules only if both sides are true for the same suits.
    EXPECT_EQ(poker == 2 || poker == 4, GetParam().colour == 1);
}

INSTANTIATE_TEST_SUITE_P(Suits, CardColour,
                         ::testing::Values(ColourCase{1, 0}, ColourCase{2, 1}, ColourCase{3, 1},
                                           ColourCase{4, 0}),
                         [](const auto& info) { return "Suit" + std::to_string(info.param.pal); });

TEST(CanvasGameFreeCell, ReadsPilesByNameOnly) {
    // Bare nodes with no parent or component, so the name is all the queries have to go on.
    const Node cascade("PiloTauler07"), zone("PiloTaulerDropZone011"),
        finalZone("PiloTaulerFinalDropZone03"), cell("PiloFreecell02"), foundation("PiloFinal01");
    // The number is the run of digits closing the name, with leading zeros dropped: "07" is 7 and
    // "011" is 11.
    EXPECT_EQ(CanvasGameFreeCell::getNPilo(&cascade), 7);
    EXPECT_EQ(CanvasGameFreeCell::getNPilo(&zone), 11);
    EXPECT_EQ(CanvasGameFreeCell::getNPilo(&finalZone), 3);
    EXPECT_TRUE(CanvasGameFreeCell::isPiloTauler(&cascade));
    EXPECT_FALSE(CanvasGameFreeCell::isPiloTauler(&cell));
    EXPECT_TRUE(CanvasGameFreeCell::isPiloFreecell(&cell));
    EXPECT_TRUE(CanvasGameFreeCell::isPiloFinal(&foundation));
    EXPECT_FALSE(CanvasGameFreeCell::isPiloFinal(&cascade));
    EXPECT_TRUE(CanvasGameFreeCell::isPilo(&foundation));
    const Node card("Card1#4");
    EXPECT_TRUE(CanvasGameFreeCell::isCarta(&card));
    EXPECT_FALSE(CanvasGameFreeCell::isCarta(&cascade));
}

using FreeCellQueries = FreeCellFixture;

TEST_F(FreeCellQueries, FindTheTopOfACascadeAndThePileOfACard) {
    table.deal(3);
    // A cascade is written from the pile upwards, so 8#2 lies on 9#1 and is the top. The
    // foundation count of 2 puts the ace and two of suit 1 there.
    table.lay({.cascades = {{{"9#1", "8#2"}, {}}}, .foundations = {{2}}});
    CanvasGameFreeCell& g = table.game();
    EXPECT_EQ(g.getLastCartaPilo(0), &table.card("8#2"));
    // An empty cascade answers with its own pile node, not null.
    EXPECT_EQ(g.getLastCartaPilo(1), &table.cascade(1));
    // The search goes past the 9#1 underneath and on to the pile.
    EXPECT_EQ(g.getPiloPare(&table.card("8#2")), &table.cascade(0));
    EXPECT_EQ(g.getPiloPare(&table.card("2#1")), &table.foundation(0));
    // A pile given to it comes straight back.
    EXPECT_EQ(g.getPiloPare(&table.cascade(1)), &table.cascade(1));
    // Rank 1 of suit 2 is face 13, counted from 0.
    EXPECT_EQ(g.getSprite(CardFreeCell(1, 2)), g.spriteCartes[13]);
    EXPECT_EQ(g.getSprite(CardFreeCell(1, 2)), art::freeCellFaceName(1, 2));
}

}  // namespace
}  // namespace freecell::test
