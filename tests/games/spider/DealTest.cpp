// The opening deal in each mode: six rows from the stock, the tops turned, the stock's button.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/GirarEffectCartaSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

using engine::Node;

// Watches the opening deal from the first lit stack to the moment the stock can be tapped. One
// group of tests lets the deal finish and checks the table at rest in each mode; the others open
// the table and step it frame by frame, because the order of events is what they test: stacks
// light up, rows leave, the clock starts, the tops turn, and the stock gets its button last. The
// remaining tests cover the static queries on nodes and the device's sleep setting. Cards of a
// pile form a chain in which each card is the child of the one it lies on, which is why positions
// and counts are read along that chain.
struct ModeCase {
    int mode;
};
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "mode " << c.mode;
}

class SpiderDeal : public SpiderFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SpiderDeal, LeavesFiftyFourCardsWithOnlyTheTopsFaceUpAndFiftyPoints) {
    table.deal(GetParam().mode);
    const CanvasGameSpider& g = table.game();
    for (int p = 0; p < 10; ++p) {
        const auto cards = table.pileCards(p);
        // Four piles of six and six piles of five make the 54 cards dealt.
        ASSERT_EQ(cards.size(), p < 4 ? 6u : 5u) << "pile " << p;
        // Only the bottom card hangs from the pile itself; the others hang from the card beneath
        // them.
        EXPECT_EQ(table.pile(p).childCount(), 1u);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const bool top = i + 1 == cards.size();
            EXPECT_EQ(CanvasGameSpider::isCartaGirada(cards[i]), !top) << cardText(*cards[i]);
            EXPECT_EQ(table.handled(*cards[i]), top) << cardText(*cards[i]);
            const engine::Vec3 at = cards[i]->position(), pile = table.pile(p).position();
            EXPECT_NEAR(at.x, pile.x, 1e-4);
            // Each card lies 0.6 lower than the one under it, so the sixth card of a pile is 3.0
            // below the pile's own position.
            EXPECT_NEAR(at.y, pile.y - 0.6f * static_cast<float>(i), 1e-4);
        }
    }
    EXPECT_EQ(table.allCards().size(), 54u);
    // 104 - 54 = 50 cards stay in the stock, enough for five deals of ten.
    EXPECT_EQ(g.cartesBaralla.size(), 50u);
    EXPECT_EQ(g.getNStacks(), 5);
    EXPECT_EQ(table.score(), 50);
    EXPECT_EQ(table.moves(), 0);
    EXPECT_TRUE(g.isTimeGo);
    for (const Node* zone : g.pilonsDropZone) EXPECT_FALSE(zone->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderDeal,
                         ::testing::Values(ModeCase{GamePrefSpider::PALS_1},
                                           ModeCase{GamePrefSpider::PALS_2},
                                           ModeCase{GamePrefSpider::PALS_4}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(SpiderFixture, DealLightsTheStacksOneByOneAndNothingMovesUntilItEnds) {
    table.open(GamePrefSpider::PALS_2);
    table.step();
    const auto lit = [&] {
        int n = 0;
        // Each enabled picture adds one, as the bool counts as 0 or 1.
        for (const Node* s : table.game().piloTapat->children())
            n += s->getComponent<engine::ui::Image>()->enabled();
        return n;
    };
    // One more stack each few frames, every one lit before the first row leaves.
    int last = lit();
    EXPECT_LE(last, 1);
    while (table.allCards().empty()) {
        table.step();
        EXPECT_LE(lit(), last + 1);
        // Once the first cards are out the count is no longer taken, so last keeps the number lit
        // just before the first row left.
        last = table.allCards().empty() ? lit() : last;
        // Ends the loop with a failure if the deal never starts.
        ASSERT_LT(table.tree.time(), 1.0);
    }
    // One stack for each of the six opening rows and the five stock deals.
    EXPECT_EQ(last, 11);
    EXPECT_FALSE(table.game().isTimeGo);
    // Mid-deal nothing answers a tap.
    table.stepSeconds(1.0);
    // A second later some cards are out but the deal is still running, so there is something to
    // tap that must not answer.
    const std::size_t before = table.allCards().size();
    ASSERT_GT(before, 0u);
    table.tapCard(*table.allCards().back());
    table.tapStock();
    for (const Node* c : table.allCards()) EXPECT_FALSE(table.handled(*c));
    EXPECT_EQ(table.moves(), 0);
}

TEST_F(SpiderFixture, StockAnswersOneSecondAfterTheDealAndATurningCardStillCountsFaceDown) {
    table.open(GamePrefSpider::PALS_1);
    while (!table.game().isTimeGo) table.step();
    // The tops have just started to turn: for the first fifth of a second they show their backs.
    const Node& top = *table.pileCards(0).back();
    ASSERT_NE(top.getComponent<GirarEffectCartaSpider>(), nullptr);
    EXPECT_TRUE(CanvasGameSpider::isCartaGirada(&top));
    EXPECT_TRUE(table.handled(top)) << "a turning top may be taken";
    // 0.15 s is still within the first fifth of a second; the 0.1 s after it makes 0.25 s, when
    // the face shows.
    table.stepSeconds(0.15);
    EXPECT_TRUE(CanvasGameSpider::isCartaGirada(&top));
    table.stepSeconds(0.1);
    EXPECT_TRUE(CanvasGameSpider::isCartaDestapada(&top));

    // The fifth stack is the last of the five left after the deal, the one that gets the button.
    const Node* stack = table.game().piloTapat->child(4);
    EXPECT_EQ(stack->getComponent<engine::ui::Button>(), nullptr);
    // Together with the steps above this is 1.05 s after the deal ended.
    table.stepSeconds(0.8);
    EXPECT_NE(stack->getComponent<engine::ui::Button>(), nullptr);
}

TEST_F(SpiderFixture, NodeQueriesReadOnlyTheNode) {
    table.deal(GamePrefSpider::PALS_4);
    const Node& pile = table.pile(3);
    // A pile is neither a face-down nor a face-up card, so a false answer from one query does not
    // imply a true one from the other.
    EXPECT_FALSE(CanvasGameSpider::isCartaGirada(&pile));
    EXPECT_FALSE(CanvasGameSpider::isCartaDestapada(&pile));
    EXPECT_TRUE(CanvasGameSpider::isPilo(&pile));
    EXPECT_EQ(CanvasGameSpider::getNPilo(&pile), 3);
    // The count covers the card and those lying on it: 1 for the top, 6 for the bottom card of
    // this pile of six.
    EXPECT_EQ(CanvasGameSpider::getNCartes(table.pileCards(3).back()), 1);
    EXPECT_EQ(CanvasGameSpider::getNCartes(table.pileCards(3).front()), 6);
    table.lay({});
    EXPECT_EQ(table.game().getNCartesPilo(3), 0);
    // For an empty pile the last card is the pile node itself, not null, so a run can be placed
    // the same way in both cases.
    EXPECT_EQ(table.game().getLastCartaPilo(3), &pile);
}

TEST_F(SpiderFixture, KeepsTheDeviceAwakeUntilItIsLeft) {
    table.deal(GamePrefSpider::PALS_1);
    EXPECT_EQ(table.device.sleepTimeout(), -1);
    // Loading another screen must replace the timeout, or the device would stay awake there too.
    table.tree.loadScreenNow("Demo");
    EXPECT_NE(table.device.sleepTimeout(), -1);
}

}  // namespace
}  // namespace spider::test
