// Turning the stock one or three cards at a time, the three-card fan, and the recycle.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Draggable.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {
namespace {

using engine::Node;

// The fan position of each waste card, bottom first; -1 for a card off the fan's places.
std::vector<int> fan(const KlondikeTable& t) {
    // Places lie 0.7 apart to the left of the waste's own spot. The distance is rounded to the
    // nearest place and then measured again: a card 1.4 to the left is on place 2, while one 0.75
    // to the left rounds to 1, lies 0.05 off it and gives -1.
    std::vector<int> out;
    const engine::Vec3 w = t.game().piloBarallaDestapat->position();
    for (Node* c : t.pileCards(11)) {
        const engine::Vec3 p = c->position();
        const int pos = static_cast<int>(std::lround((w.x - p.x) / 0.7f));
        const bool placed = pos >= 0 && pos <= 2 && std::abs(p.x - (w.x - 0.7f * pos)) < 1e-4f &&
                            std::abs(p.y - w.y) < 1e-4f && p.z == 0;
        out.push_back(placed ? pos : -1);
    }
    return out;
}

// Only the top card of the waste carries a drag handler, and it does.
void expectOnlyTheWasteTopHandled(const KlondikeTable& t) {
    const std::vector<Node*> waste = t.pileCards(11);
    for (std::size_t i = 0; i < waste.size(); ++i) {
        // The last child is the top, so the handler is expected exactly where i + 1 reaches the
        // size; an empty waste checks nothing.
        EXPECT_EQ(waste[i]->getComponent<Draggable>() != nullptr, i + 1 == waste.size())
            << waste[i]->name();
        EXPECT_FALSE(t.faceDown(*waste[i])) << waste[i]->name();
    }
}

using KlondikeStock = KlondikeFixture;

TEST_F(KlondikeStock, OneCardModeTurnsTheTopCardOntoTheWaste) {
    table.deal(false, false, 31);
    ASSERT_EQ(table.stockCountText(), "24");
    // Remembered before the tap, which takes it out of the stock.
    Node* top = table.pileCards(12).back();
    table.tapStock();
    // Asked before settling, while the turn is still under way.
    EXPECT_FALSE(table.game().buttonPiloBarallTapat->interactable()) << "turns never overlap";
    table.settle();
    EXPECT_EQ(table.stockCountText(), "23");
    EXPECT_EQ(table.pileCards(11), std::vector<Node*>{top});
    EXPECT_EQ(fan(table), std::vector<int>{0});
    EXPECT_TRUE(table.handled(*top));
    EXPECT_EQ(table.moves(), 1);
    EXPECT_TRUE(table.game().buttonPiloBarallTapat->interactable());
}

// The expected places run from the bottom card up. The last three cards take 0, 1 and 2 and those
// below stay on 0, so one card in the waste and three turned give {0, 0, 1, 2}.
struct FanCase {
    int wasteBefore;
    int inStock;
    std::vector<int> after;
};
// Names the case in test listings and failures.
void PrintTo(const FanCase& c, std::ostream* os) {
    *os << "waste " << c.wasteBefore << ", stock " << c.inStock;
}

class KlondikeFan : public KlondikeFixture, public ::testing::WithParamInterface<FanCase> {};

TEST_P(KlondikeFan, ThreeCardTurnsSpreadTheWasteAsTheTableSays) {
    const std::vector<std::string> waste{"01#1", "02#1", "03#1", "04#1"};
    const std::vector<std::string> stock{"01#2", "02#2", "03#2", "04#2", "05#2"};
    table.deal(false, true, 32);
    TableLayout layout{.sparePile = 6};
    layout.waste.assign(waste.begin(), waste.begin() + GetParam().wasteBefore);
    // Taken from the end, so 05#2 is on top of the stock in each case; with two cards the stock is
    // 04#2, 05#2.
    layout.stock.assign(stock.end() - GetParam().inStock, stock.end());
    table.lay(layout);
    table.tapStock();
    table.settle();
    EXPECT_EQ(fan(table), GetParam().after);
    // The card taken last from the stock, the deepest of those turned, ends on top.
    const int turned = std::min(3, GetParam().inStock);
    // Turning reverses the order: from a stock of five, 05#2, 04#2 and 03#2 go over, and 03#2, at
    // index 5 - 3 = 2, ends on top.
    EXPECT_EQ(table.pileTexts(11).back(), stock[stock.size() - static_cast<std::size_t>(turned)]);
    expectOnlyTheWasteTopHandled(table);
    EXPECT_EQ(table.stockCountText(), std::to_string(GetParam().inStock - turned));
    EXPECT_EQ(table.moves(), 1);
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeFan,
                         ::testing::Values(FanCase{0, 5, {0, 1, 2}}, FanCase{0, 2, {0, 1}},
                                           FanCase{0, 1, {0}}, FanCase{1, 1, {0, 1}},
                                           FanCase{1, 2, {0, 1, 2}}, FanCase{1, 3, {0, 0, 1, 2}},
                                           FanCase{2, 1, {0, 1, 2}}, FanCase{3, 1, {0, 0, 1, 2}},
                                           FanCase{3, 2, {0, 0, 0, 1, 2}},
                                           FanCase{4, 5, {0, 0, 0, 0, 0, 1, 2}}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs each to be unique, as in Waste1Stock3.
                             return "Waste" + std::to_string(info.param.wasteBefore) + "Stock" +
                                    std::to_string(info.param.inStock);
                         });

TEST_F(KlondikeStock, PlayingTheWasteTopSpreadsTheTwoBelowItWhenThreeRemain) {
    struct Row {
        std::vector<std::string> waste;
        std::vector<int> after;
    };
    // With three cards left the top two are spread; with two left both belong on place 0, although
    // a turn that leaves two cards puts them on 0 and 1.
    const Row rows[] = {
        {{"09#1", "09#3", "10#1", "01#2"}, {0, 1, 2}},
        {{"09#1", "10#1", "01#2"}, {0, 0}},
    };
    for (const Row& r : rows) {
        table.deal(false, true, 33);
        table.lay({.waste = r.waste});
        table.tapCard(table.card("01#2"));
        table.settle();
        EXPECT_EQ(table.pileTexts(8), std::vector<std::string>{"01#2"});
        EXPECT_EQ(fan(table), r.after) << r.waste.size() << " cards before";
        expectOnlyTheWasteTopHandled(table);
    }
}

// The recycle costs 100 points in one-card mode and 20 in three-card mode, and the score stops at
// zero: 150 becomes 50, but 15 becomes 0.
struct RecycleCase {
    bool three;
    int scoreBefore;
    int scoreAfter;
};
// Names the case in test listings and failures.
void PrintTo(const RecycleCase& c, std::ostream* os) {
    *os << (c.three ? "three cards" : "one card") << ", score " << c.scoreBefore;
}

class KlondikeRecycle : public KlondikeFixture,
                        public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(KlondikeRecycle, RestoresTheOrderChargesOnceAndTurnsInTheSameTap) {
    const std::vector<std::string> stock{"01#2", "02#2", "03#2", "04#2", "05#2"};
    table.deal(false, GetParam().three, 34);
    table.lay({.stock = stock, .sparePile = 6});
    const int n = GetParam().three ? 3 : 1;
    int taps = 0;
    // Each turn has to settle before the next tap, since the stock does not react during one. Five
    // cards take five taps one at a time and two taps three at a time, the second turning the last
    // two.
    while (table.stockCountText() != "0") {
        table.tapStock();
        table.settle();
        ++taps;
    }
    ASSERT_EQ(table.pileTexts(11).size(), stock.size());
    // The waste's lowest n cards are those the first tap turned: 05#2, 04#2, 03#2 in three-card
    // mode.
    const std::vector<std::string> firstTurned = [&] {
        std::vector<std::string> w = table.pileTexts(11);
        return std::vector<std::string>(w.begin(), w.begin() + n);
    }();
    // Set after the stock has run out, so the last tap's charge is the one change measured.
    table.setScore(GetParam().scoreBefore);
    table.tapStock();
    table.settle();
    EXPECT_EQ(table.score(), GetParam().scoreAfter);
    EXPECT_EQ(table.moves(), taps + 1) << "one move for the recycle and its turn";
    // Back in the stock in its first order, and the same first cards turned again.
    EXPECT_EQ(table.pileTexts(11), firstTurned);
    // The stock without the n cards turned again from its top; three-card mode leaves 01#2 and
    // 02#2.
    const std::vector<std::string> rest(stock.begin(), stock.end() - n);
    EXPECT_EQ(table.pileTexts(12), rest);
    EXPECT_EQ(table.stockCountText(), std::to_string(rest.size()));
    for (Node* c : table.pileCards(12)) {
        EXPECT_TRUE(table.faceDown(*c)) << c->name();
        EXPECT_FALSE(c->getComponent<Draggable>()) << c->name();
        EXPECT_EQ(c->position(), table.game().piloBarallaTapat->position()) << c->name();
    }
    expectOnlyTheWasteTopHandled(table);
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeRecycle,
                         ::testing::Values(RecycleCase{false, 150, 50}, RecycleCase{false, 50, 0},
                                           RecycleCase{true, 50, 30}, RecycleCase{true, 15, 0}),
                         [](const auto& info) {
                             return std::string(info.param.three ? "Three" : "One") + "CardFrom" +
                                    std::to_string(info.param.scoreBefore);
                         });

TEST_F(KlondikeStock, ThreeCardModeWithTwoLeftTurnsBothToTheFirstTwoPlaces) {
    table.deal(false, true, 35);
    table.lay({.stock = {"07#1", "08#3"}, .sparePile = 5});
    table.tapStock();
    table.settle();
    // 08#3 is the stock's top and goes over first, so it lies under 07#1.
    EXPECT_EQ(table.pileTexts(11), (std::vector<std::string>{"08#3", "07#1"}));
    EXPECT_EQ(fan(table), (std::vector<int>{0, 1}));
    EXPECT_EQ(table.stockCountText(), "0");
}

}  // namespace
}  // namespace klondike::test
