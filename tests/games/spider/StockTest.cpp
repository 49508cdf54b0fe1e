// Dealing a row from the stock: onto every pile, empty ones included, and the stock's pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

using engine::Node;

// The laid table covers the three cases a deal can meet: pile 0 with two cards, pile 1 empty and
// pile 2 with one. Ten cards go out, one to each pile, so pile 0 grows from 2 to 3 and pile 1 from
// 0 to 1.
TEST_F(SpiderFixture, StockDealsAFaceUpCardOntoEveryPileEmptyOnesIncluded) {
    table.deal(GamePrefSpider::PALS_2);
    table.lay({.tableau = {{{"~5#3", "9#4"}, {}, {"4#3"}}}});
    table.tapStock();
    table.settle();
    for (int p = 0; p < 10; ++p) {
        const auto cards = table.pileCards(p);
        // Stops the test here when a pile is empty, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(cards.empty()) << "pile " << p;
        EXPECT_TRUE(CanvasGameSpider::isCartaDestapada(cards.back())) << "pile " << p;
        EXPECT_TRUE(table.handled(*cards.back())) << "pile " << p;
    }
    EXPECT_EQ(table.pileCards(0).size(), 3u);
    EXPECT_EQ(table.pileCards(1).size(), 1u);
    EXPECT_EQ(table.moves(), 10);
    EXPECT_EQ(table.score(), 50) << "a deal turns nothing and costs nothing";
    EXPECT_EQ(table.game().getNStacks(), 4);
    // Four deals of ten cards are left, which agrees with the stack count above.
    EXPECT_EQ(table.game().cartesBaralla.size(), 40u);
}

TEST_F(SpiderFixture, StockIgnoresTapsForASecondAfterEachDealAndForGoodAfterTheFifth) {
    table.deal(GamePrefSpider::PALS_1);
    for (int deal = 1; deal <= 5; ++deal) {
        table.tapStock();
        EXPECT_EQ(table.moves(), 10 * deal);
        // At 0.9 seconds the second tap is still ignored. The 0.2 added below makes 1.1, so the
        // next round's tap counts again.
        table.stepSeconds(0.9);
        table.tapStock();
        EXPECT_EQ(table.moves(), 10 * deal) << "deal " << deal << ": a tap within the second";
        table.stepSeconds(0.2);
    }
    table.settle();
    EXPECT_EQ(table.game().getNStacks(), 0);
    EXPECT_TRUE(table.game().cartesBaralla.empty());
    EXPECT_EQ(table.allCards().size(), 104u);
    table.tapStock();
    table.settle();
    EXPECT_EQ(table.moves(), 50);
}

}  // namespace
}  // namespace spider::test
