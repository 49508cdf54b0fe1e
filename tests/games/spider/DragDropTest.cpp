// Dragging runs onto piles, refused drops, and the card turned on the pile a run leaves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

using engine::Node;
using engine::Vec3;

// Moves runs by hand and checks where they end up. Each test lays a small table, drags or taps a
// card while the cards lying on it travel along as its children, and lets the table settle before
// reading piles, moves and score. A refused drop must leave no trace: same parent, same position,
// no move counted. An accepted one also turns the face-down card it uncovers, which is what
// changes the score here. The last test overlaps two moves to show that a pile accepts cards while
// its top is still in flight.
struct DropCase {
    const char* name;
    std::vector<std::string> target;  // pile 4
    bool taken;
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class SpiderDrop : public SpiderFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SpiderDrop, TakesARunOneRankLowerOfAnySuitOrPutsItBack) {
    table.deal(GamePrefSpider::PALS_4);
    table.lay({.tableau = {{{"~3#3", "5#1", "4#1"}, {}, {}, {}, GetParam().target}}});
    Node& five = *table.pileCards(0)[1];
    const Vec3 was = five.position();
    table.dragToPile(five, 4);
    table.settle();
    if (GetParam().taken) {
        EXPECT_EQ(table.game().getPiloPare(&five), &table.pile(4));
        // Two cards more, because the four travels on the five.
        EXPECT_EQ(table.pileTexts(4).size(), GetParam().target.size() + 2);
        EXPECT_EQ(table.moves(), 1);
        EXPECT_EQ(table.score(), 50 + 5) << "the face-down card left on pile 0 turns";
        EXPECT_TRUE(CanvasGameSpider::isCartaDestapada(table.pileCards(0).back()));
    } else {
        // The text of a card does not tell which way it faces, so the three laid as "~3#3" reads
        // "3#3" here although it is still face down.
        EXPECT_EQ(table.pileTexts(0), (std::vector<std::string>{"3#3", "5#1", "4#1"}));
        // The position must match exactly, so the flight back has to end on the starting point and
        // not merely near it.
        EXPECT_EQ(five.position(), was);
        EXPECT_EQ(table.moves(), 0);
        EXPECT_EQ(table.score(), 50);
    }
    // A dragged run must not be left behind on the upper layer, whether it was taken or refused.
    EXPECT_EQ(table.game().capaSuperior->childCount(), 0u);
    for (const Node* zone : table.game().pilonsDropZone) EXPECT_FALSE(zone->activeSelf());
}

// Only the rank decides: the run is headed by a five, so a six of any suit takes it and so does an
// empty pile, while a seven is one rank too high and another five is equal.
INSTANTIATE_TEST_SUITE_P(Spider, SpiderDrop,
                         ::testing::Values(DropCase{"OntoSixOfAnotherSuit", {"~1#2", "6#2"}, true},
                                           DropCase{"OntoSixOfItsSuit", {"6#1"}, true},
                                           DropCase{"OntoAnEmptyPile", {}, true},
                                           DropCase{"OntoSeven", {"7#1"}, false},
                                           DropCase{"OntoFive", {"5#3"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpiderFixture, MovingARunOffAFaceUpCardTurnsNothing) {
    table.deal(GamePrefSpider::PALS_4);
    // The five leaves a nine that already faces up, so no turning bonus is due even though a
    // face-down card lies deeper in the pile.
    table.lay({.tableau = {{{"~3#3", "9#2", "5#1"}, {"6#4"}}}});
    table.dragToPile(*table.pileCards(0)[2], 1);
    table.settle();
    EXPECT_EQ(table.moves(), 1);
    EXPECT_EQ(table.score(), 50);
    EXPECT_TRUE(table.handled(*table.pileCards(0).back()));
}

TEST_F(SpiderFixture, AGreyCardIsNotLiftedAndADropOffEveryZoneFliesBack) {
    table.deal(GamePrefSpider::PALS_4);
    // The nine could go onto the ten by rank, but the eight on it is of another suit, so the nine
    // does not head a run that can be lifted. The eight and seven share a suit and can.
    table.lay({.tableau = {{{"9#1", "8#2", "7#2"}, {"10#3"}}}});
    Node& nine = *table.pileCards(0)[0];
    table.dragToPile(nine, 1);
    table.settle();
    EXPECT_EQ(table.pileCards(0).size(), 3u);
    // The eight's run is taken; dropped on the felt far from any pile it goes back.
    Node& eight = *table.pileCards(0)[1];
    const Vec3 was = eight.position();
    table.drag(table.touchPoint(eight), {0, -15});
    EXPECT_TRUE(table.moving()) << "the run flies back from where it was let go";
    // Read before settling: the run is still well below its place, so it glides home rather than
    // jumping.
    EXPECT_LT(eight.position().y, was.y - 1);
    table.settle();
    // Back under the nine, the run is part of the pile's chain again and not just drawn over it.
    EXPECT_EQ(eight.parent(), &nine);
    EXPECT_EQ(eight.position(), was);
    EXPECT_EQ(table.moves(), 0);
}

TEST_F(SpiderFixture, ARunPutOntoAGlidingCardLandsOnIt) {
    table.deal(GamePrefSpider::PALS_4);
    table.lay({.tableau = {{{"7#1"}, {"8#3"}, {}, {}, {}, {}, {}, {}, {}, {"6#2"}}}});
    Node& seven = *table.pileCards(0)[0];
    Node& six = *table.pileCards(9)[0];
    table.tapCard(seven);  // to the eight on pile 1
    // Two frames are enough to start the glide but not to finish it.
    table.step(2);
    ASSERT_TRUE(table.moving());
    table.tapCard(six);  // to the seven, still on its way
    table.settle();
    // The chain is eight, seven, six: the second tap chose the seven in flight over the empty
    // piles.
    EXPECT_EQ(table.pileCards(1), (std::vector<Node*>{table.pileCards(1)[0], &seven, &six}));
    const Vec3 eight = table.pileCards(1)[0]->position();
    EXPECT_NEAR(six.position().x, eight.x, 1e-4);
    // Two cards down at 0.6 each, measured from the eight at rest, so the six followed the seven
    // to its final place.
    EXPECT_NEAR(six.position().y, eight.y - 1.2f, 1e-4);
}

}  // namespace
}  // namespace spider::test
