// The deal of a new game through the real frame loop: its length, what reacts meanwhile, and
// the table it leaves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "app/StringUtil.h"
#include "art/CardArt.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/Draggable.h"
#include "games/klondike/GamePref.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {
namespace {

using engine::Node;

struct Deck {
    bool spanish;
    int cards, stock;
};
// Names the case in test listings and failures.
void PrintTo(const Deck& c, std::ostream* os) {
    *os << (c.spanish ? "Spanish deck" : "Poker deck");
}

class KlondikeDeal : public KlondikeFixture, public ::testing::WithParamInterface<Deck> {};

TEST_P(KlondikeDeal, LastsFourSecondsWithNothingReacting) {
    table.open(GetParam().spanish, false, 3, true);
    CanvasGame& game = table.game();
    // The deal starts in the first frame and ends 4 s, 240 frames, after it.
    table.step();
    for (int frame = 1; frame < 240; ++frame) {
        ASSERT_FALSE(game.buttonPiloBarallTapat->interactable()) << "frame " << frame;
        ASSERT_FALSE(game.isTimeGo) << "frame " << frame;
        // Dealt cards never pass through the top layer: each is in its pile at once.
        ASSERT_EQ(game.capaSuperior->childCount(), 0u) << "frame " << frame;
        const int inStock = static_cast<int>(game.piloBarallaTapat->childCount());
        ASSERT_EQ(table.stockCountText(), std::to_string(inStock)) << "frame " << frame;
        if (frame == 210) {
            // 3.5 s: pile 0's top has turned, yet a person can neither drag nor tap it.
            Node& top = *game.getLastCartaPilo(0);
            ASSERT_FALSE(table.faceDown(top));
            ASSERT_TRUE(top.getComponent<Draggable>()) << "its turn has ended";
            const int sounds = table.soundsPlayed();
            Node* below = top.parent();
            const engine::Vec2 from = table.touchPoint(top);
            table.tree.input().pointerDown(table.screenAt(from));
            table.step();
            table.tree.input().pointerMove(table.screenAt(from + engine::Vec2{0, -3}));
            table.step();
            EXPECT_EQ(top.parent(), below);
            EXPECT_FALSE(top.isDescendantOf(*game.capaSuperior)) << "a drag began during the deal";
            table.tree.input().pointerUp(table.screenAt(from + engine::Vec2{0, -3}));
            table.step();
            table.tapCard(top);
            EXPECT_EQ(table.soundsPlayed(), sounds) << "a tap was taken during the deal";
            for (Draggable* d : game.allDraggables()) EXPECT_TRUE(d->enabled());
            EXPECT_NEAR(top.position().y, game.pilonsTauler[0]->position().y - 0.7f * 6, 1e-4);
            frame += 4;
        }
        table.step();
    }
    EXPECT_FALSE(game.buttonPiloBarallTapat->interactable());
    table.step();
    EXPECT_TRUE(game.buttonPiloBarallTapat->interactable());
    EXPECT_TRUE(game.isTimeGo);
    EXPECT_EQ(table.soundsPlayed(), 28) << "one sound per dealt card";
}

TEST_P(KlondikeDeal, LeavesSevenPilesWithOnlyTheTopsFaceUpAndHandled) {
    table.deal(GetParam().spanish, false, 9);
    CanvasGame& game = table.game();
    EXPECT_EQ(game.nCartesPal, GetParam().spanish ? 12 : 13);
    EXPECT_EQ(static_cast<int>(table.allCards().size()), GetParam().cards);
    for (int i = 0; i < 7; ++i) {
        const std::vector<Node*> cards = table.pileCards(i);
        ASSERT_EQ(static_cast<int>(cards.size()), 7 - i) << "pile " << i;
        const engine::Vec3 pile = game.pilonsTauler[static_cast<std::size_t>(i)]->position();
        for (std::size_t p = 0; p < cards.size(); ++p) {
            const bool top = p + 1 == cards.size();
            EXPECT_EQ(table.faceDown(*cards[p]), !top) << cards[p]->name();
            EXPECT_EQ(table.handled(*cards[p]), top) << cards[p]->name();
            // The card of pass p lies 0.7 * p below its pile.
            const engine::Vec3 at = cards[p]->position();
            EXPECT_FLOAT_EQ(at.x, pile.x) << cards[p]->name();
            EXPECT_NEAR(at.y, pile.y - 0.7f * static_cast<float>(p), 1e-4) << cards[p]->name();
            EXPECT_FLOAT_EQ(at.z, 0) << cards[p]->name();
            EXPECT_FLOAT_EQ(cards[p]->worldRotationY(), 0) << cards[p]->name();
        }
    }
    EXPECT_EQ(table.stockCountText(), std::to_string(GetParam().stock));
    ASSERT_EQ(static_cast<int>(table.pileCards(12).size()), GetParam().stock);
    for (Node* c : table.pileCards(12)) {
        EXPECT_TRUE(table.faceDown(*c)) << c->name();
        EXPECT_FALSE(c->getComponent<Draggable>()) << c->name();
    }
    EXPECT_TRUE(table.pileCards(11).empty());
    for (int f = 7; f <= 10; ++f) EXPECT_TRUE(table.pileCards(f).empty());
    EXPECT_EQ(table.score(), 0);
    EXPECT_EQ(table.moves(), 0);
    EXPECT_EQ(game.textTemps->text(), "00:00");

    // The empty piles show the chosen deck's king and aces.
    const std::string king =
        GetParam().spanish ? art::spanishKingSlotName() : art::pokerKingSlotName();
    EXPECT_EQ(game.pilonsTauler[3]->getComponent<engine::ui::Image>()->picture(), king);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(
            game.pilonsFinal[static_cast<std::size_t>(k)]
                ->getComponent<engine::ui::Image>()
                ->picture(),
            GetParam().spanish ? art::spanishAceSlotName(k + 1) : art::pokerAceSlotName(k + 1));
}

// The frame that switches to the table is drawn after the table's set-up: never with the
// other deck's slots or an empty stock.
TEST_P(KlondikeDeal, ShowsTheChosenDeckInTheFrameThatLoadsTheTable) {
    table.open(!GetParam().spanish, false);
    table.step();
    GamePref::saveIsSpanishCards(table.prefs, GetParam().spanish);
    table.tree.loadScreen("GameSceneZorarured");
    table.step();
    const auto* game = table.tree.findByName("CanvasGame")->getComponent<CanvasGame>();
    ASSERT_EQ(static_cast<int>(table.allCards().size()), GetParam().cards);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(
            game->pilonsFinal[static_cast<std::size_t>(k)]
                ->getComponent<engine::ui::Image>()
                ->picture(),
            GetParam().spanish ? art::spanishAceSlotName(k + 1) : art::pokerAceSlotName(k + 1));
    const std::size_t inStock = game->piloBarallaTapat->childCount();
    EXPECT_GT(inStock, 0u);
    EXPECT_EQ(game->textNCartes->text(), std::to_string(inStock));
}

TEST_P(KlondikeDeal, DealsTheShuffledDeckFromTheTopOfTheStock) {
    CanvasGame shuffler;
    shuffler.nCartesPal = GetParam().spanish ? 12 : 13;
    app::StringUtil::rnd().seed(21);
    const std::vector<Card> deck = shuffler.inicialitzarBaralla();

    table.deal(GetParam().spanish, false, 21);
    // Pass p gives one card to each of piles 0 to 6 - p, each from the top of the stock,
    // which is the end of the shuffled list.
    std::size_t drawn = 0;
    std::vector<std::vector<std::string>> expected(7);
    for (int p = 0; p < 7; ++p)
        for (int i = 0; i < 7 - p; ++i)
            expected[static_cast<std::size_t>(i)].push_back(
                deck[deck.size() - 1 - drawn++].ToString());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(table.pileTexts(i), expected[static_cast<std::size_t>(i)]) << "pile " << i;
    std::vector<std::string> stock;
    for (std::size_t k = 0; k + drawn < deck.size(); ++k) stock.push_back(deck[k].ToString());
    EXPECT_EQ(table.pileTexts(12), stock);
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeDeal,
                         ::testing::Values(Deck{true, 48, 20}, Deck{false, 52, 24}),
                         [](const auto& info) { return info.param.spanish ? "Spanish" : "Poker"; });

using KlondikeScreen = KlondikeFixture;

TEST_F(KlondikeScreen, KeepsTheDeviceAwakeUntilItIsLeft) {
    table.open(false, false);
    table.step();
    EXPECT_TRUE(table.device.keepAwake());
    table.tree.loadScreenNow("Demo");
    EXPECT_EQ(table.device.sleepTimeout(), 1);
}

}  // namespace
}  // namespace klondike::test
