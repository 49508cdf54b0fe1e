// Sequences that once broke the table, found by random play: a person acting while cards still
// glide or turn. Every frame of each is checked against the table's invariants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/GirarEffectCarta.h"
#include "games/klondike/MoveEffectTirar.h"
#include "tests/games/klondike/KlondikeFixture.h"
#include "tests/games/klondike/TableInvariants.h"

namespace klondike::test {
namespace {

using engine::Node;
using engine::Vec3;

class KlondikeRegression : public KlondikeFixture {
  protected:
    // Deals, lays the table out, and from then on checks every frame.
    void start(bool threeCards, const TableLayout& layout) {
        table.deal(false, threeCards, 41);
        table.lay(layout);
        table.afterEachFrame = [this] {
            if (broken.empty()) broken = invariants.check();
        };
    }
    bool gliding(const Node& card) const { return card.getComponent<MoveEffectTirar>() != nullptr; }
    void untilTheStockReacts() {
        for (int f = 0; f < 120 && !table.game().buttonPiloBarallTapat->interactable(); ++f)
            table.step();
    }
    std::vector<int> fan() const {
        std::vector<int> out;
        const float x = table.game().piloBarallaDestapat->position().x;
        for (Node* c : table.pileCards(11))
            out.push_back(static_cast<int>(std::lround((x - c->position().x) / 0.7f)));
        return out;
    }

    TableInvariants invariants{table};
    std::string broken;
};

// The last card of a three-card turn still slides into the fan when the stock reacts again;
// the next tap closed the fan under it while its first glide went on.
TEST_F(KlondikeRegression, ATurnWhileTheLastTurnedCardStillSlides) {
    start(true, {.stock = {"01#2", "02#2", "03#2", "04#2", "05#2", "06#2"}, .sparePile = 6});
    table.tapStock();
    untilTheStockReacts();
    ASSERT_TRUE(gliding(*table.pileCards(11).back()));
    table.tapStock();
    table.settle();
    EXPECT_EQ(fan(), (std::vector<int>{0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(broken, "");
}

// One-card mode: the only stock card still slides to the waste when the next tap recycles it.
TEST_F(KlondikeRegression, ARecycleOfACardStillSlidingToTheWaste) {
    start(false, {.stock = {"05#2"}, .sparePile = 6});
    table.tapStock();
    untilTheStockReacts();
    ASSERT_TRUE(gliding(table.card("05#2")));
    table.tapStock();
    table.settle();
    EXPECT_EQ(table.pileTexts(11), std::vector<std::string>{"05#2"});
    EXPECT_EQ(fan(), std::vector<int>{0});
    EXPECT_EQ(broken, "");
}

// The waste's new top is handled while it still slides; held longer than the slide and
// refused, it went back to where it was taken, half-way.
TEST_F(KlondikeRegression, ARefusedDragOfTheWasteTopWhileItStillSlides) {
    start(false, {.stock = {"05#2", "09#1"}, .sparePile = 6});
    table.tapStock();
    untilTheStockReacts();
    Node& card = table.card("09#1");
    table.step(4);
    ASSERT_TRUE(gliding(card));
    // Taken by its left edge, clear of the stock button it slides out from under, and held
    // still above the waste, outside every drop zone, until the slide would be over.
    const engine::Vec2 edge{card.position().x - card.size().x / 2 + 0.1f, card.position().y};
    const engine::Vec2 above{table.game().piloBarallaDestapat->position().x, 16.5f};
    table.tree.input().pointerDown(table.screenAt(edge));
    table.step();
    table.tree.input().pointerMove(table.screenAt(above));
    table.step();
    ASSERT_EQ(card.parent(), table.game().capaSuperior) << "the drag began";
    table.step(40);
    table.tree.input().pointerUp(table.screenAt(above));
    table.step();
    table.settle();
    EXPECT_EQ(card.position(), table.game().piloBarallaDestapat->position());
    EXPECT_EQ(broken, "");
}

// A tapped card flies through the top layer longer than the half second taps are blocked; a
// second card tapped then was sent onto the same card, which ended carrying two.
TEST_F(KlondikeRegression, TwoCardsSentToTheSamePlaceWhileTheFirstStillFlies) {
    start(false, {.tableau = {{{"06#1"}, {"06#3"}, {}, {}, {}, {}, {"07#2"}}}});
    table.tapCard(table.card("06#1"));
    table.step(30);
    ASSERT_TRUE(gliding(table.card("06#1")));
    table.tapCard(table.card("06#3"));
    table.settle();
    EXPECT_EQ(table.pileTexts(6), (std::vector<std::string>{"07#2", "06#1"}));
    EXPECT_EQ(table.pileTexts(1), std::vector<std::string>{"06#3"});
    EXPECT_EQ(table.moves(), 1);
    EXPECT_EQ(broken, "");
}

// An ace still flying to its foundation, tapped again, went up a second time: twice the
// points and moves.
TEST_F(KlondikeRegression, ACardTappedAgainWhileItStillFliesToItsFoundation) {
    start(false, {.tableau = {{{}, {}, {}, {}, {}, {}, {"01#1"}}}});
    table.tapCard(table.card("01#1"));
    table.step(30);
    ASSERT_TRUE(gliding(table.card("01#1")));
    table.tapCard(table.card("01#1"));
    table.settle();
    EXPECT_EQ(table.pileTexts(7), std::vector<std::string>{"01#1"});
    EXPECT_EQ(table.score(), 10);
    EXPECT_EQ(table.moves(), 1);
    EXPECT_EQ(broken, "");
}

// A card lying on a card still in flight, dragged off and refused, was put back where it was
// taken in mid-air and so lay apart from the card under it after the landing.
TEST_F(KlondikeRegression, ARefusedDragOfACardLyingOnAFlyingCard) {
    start(false, {.tableau = {{{"10#1", "09#2"}, {}, {}, {}, {}, {}, {"11#2"}}}});
    table.tapCard(table.card("10#1"));
    table.step(30);
    ASSERT_TRUE(gliding(table.card("10#1")));
    table.dragCard(table.card("09#2"), {0, -17}, 2);
    table.settle();
    EXPECT_EQ(table.pileTexts(6), (std::vector<std::string>{"11#2", "10#1", "09#2"}));
    EXPECT_EQ(broken, "");
}

// A card dropped onto a card that is still turning face up turned with it, and kept the
// turn's angle when the turn ended.
TEST_F(KlondikeRegression, ACardDroppedOntoACardStillTurning) {
    start(false, {.tableau = {{{"~07#2", "13#1"}, {"06#3"}}}});
    table.dragToPile(table.card("13#1"), 3, 1);
    ASSERT_TRUE(table.card("07#2").getComponent<GirarEffectCarta>());
    table.dragToPile(table.card("06#3"), 0, 1);
    table.settle();
    EXPECT_EQ(table.pileTexts(0), (std::vector<std::string>{"07#2", "06#3"}));
    EXPECT_FLOAT_EQ(table.card("06#3").worldRotationY(), 0);
    EXPECT_EQ(broken, "");
}

// A card lifted off a card that is still turning kept the angle it had at that moment.
TEST_F(KlondikeRegression, ACardLiftedOffACardStillTurning) {
    start(false, {.tableau = {{{"~07#2", "13#1"}, {"06#3"}, {"07#4"}}}});
    table.dragToPile(table.card("13#1"), 3, 1);
    table.dragToPile(table.card("06#3"), 0, 1);
    table.step(4);
    ASSERT_TRUE(table.card("07#2").getComponent<GirarEffectCarta>());
    table.dragToPile(table.card("06#3"), 2, 1);
    table.settle();
    EXPECT_EQ(table.pileTexts(2), (std::vector<std::string>{"07#4", "06#3"}));
    EXPECT_FLOAT_EQ(table.card("06#3").worldRotationY(), 0);
    EXPECT_EQ(broken, "");
}

// A card left on top while it still turned, before its face shows, was turned a second time
// when the card put on it left again: two turns and twice the points.
TEST_F(KlondikeRegression, TheTopLeftAgainBeforeItsTurnShowsTheFace) {
    start(false, {.tableau = {{{"~07#2", "13#1"}, {"06#3"}, {"07#4"}}}});
    table.dragToPile(table.card("13#1"), 3, 1);
    table.dragToPile(table.card("06#3"), 0, 1);
    ASSERT_TRUE(table.faceDown(table.card("07#2")));
    table.dragToPile(table.card("06#3"), 2, 1);
    table.settle();
    EXPECT_EQ(table.score(), 5);
    EXPECT_EQ(table.moves(), 3);
    EXPECT_FALSE(table.faceDown(table.card("07#2")));
    EXPECT_FLOAT_EQ(table.card("07#2").worldRotationY(), 0);
    EXPECT_EQ(broken, "");
}

// While a card flies up to a foundation, the card it will cover lies bare on top; dragged away
// then, it left the foundation out of order. Only a foundation's top card may be taken.
TEST_F(KlondikeRegression, ACardAboutToBeCoveredOnAFoundationStaysThere) {
    start(false, {.tableau = {{{"02#1"}, {}, {"02#2"}, {}, {"03#2"}}},
                  .foundations = {{{"01#1"}}},
                  .sparePile = 6});
    Node& ace = table.card("01#1");
    table.tapCard(table.card("02#1"));
    ASSERT_TRUE(gliding(table.card("02#1")));
    table.dragCard(ace, table.pileDropPoint(2));
    table.settle();
    EXPECT_EQ(table.pileTexts(7), (std::vector<std::string>{"01#1", "02#1"}));
    EXPECT_EQ(table.pileTexts(2), (std::vector<std::string>{"02#2"}));
    // Taken back, the two leaves the ace as the top that can be played again.
    table.dragToPile(table.card("02#1"), 4);
    table.settle();
    EXPECT_TRUE(table.handled(ace));
    EXPECT_EQ(broken, "");
}

}  // namespace
}  // namespace klondike::test
