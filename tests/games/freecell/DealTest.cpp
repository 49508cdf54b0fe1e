// The deal: 3.6 seconds onto eight cascades, chains, drop zones, handlers and the grey tint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/CardMonoFreeCell.h"
#include "games/freecell/DropZoneFreeCell.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {
namespace {

using engine::Node;

using FreeCellDeal = FreeCellFixture;

// Works out the expected table by repeating the shuffle outside the game: the same seed, the same
// starting order (the four suits of a rank, then the next rank) and a formula for where a card
// falls. The later call to deal seeds the generator again, so the numbers drawn here do not shift
// the game's own.
TEST_F(FreeCellDeal, LaysTheShuffledDeckFromPileSevenDownInChains) {
    // The same shuffle from the same seed.
    app::StringUtil::rnd().seed(21);
    std::vector<CardFreeCell> deck;
    for (int numero = 1; numero <= 13; ++numero)
        for (int pal = 1; pal <= 4; ++pal) deck.emplace_back(numero, pal);
    app::StringUtil::Shuffle(deck);

    table.deal(21);
    std::vector<std::vector<std::string>> expected(8);
    // Card 0 goes to (51 - 0 + 4) % 8 = 7, card 1 to 6, and so on down to 0, then back to 7. Six
    // full rounds use 48 cards; cards 48 to 51 go to piles 7, 6, 5 and 4, so piles 4 to 7 hold
    // seven cards and piles 0 to 3 hold six.
    for (std::size_t i = 0; i < deck.size(); ++i)
        expected[(deck.size() - 1 - i + 4) % 8].push_back(deck[i].ToString());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(table.pileTexts(table.cascade(i)), expected[static_cast<std::size_t>(i)])
            << "cascade " << i;
        // pileTexts also accepts cards lying side by side under the pile, so the nesting of card
        // in card needs its own check.
        EXPECT_EQ(table.cascade(i).childCount(), 1u) << "cascade " << i << " is no chain";
        EXPECT_EQ(expected[static_cast<std::size_t>(i)].size(), i < 4 ? 6u : 7u);
        float y = table.cascade(i).position().y;
        for (Node* c : table.pileCards(table.cascade(i))) {
            EXPECT_NEAR(c->position().y, y, 1e-3f) << c->name();
            EXPECT_NEAR(c->position().x, table.cascade(i).position().x, 1e-3f) << c->name();
            y -= 0.7f;
        }
    }
    // The last card dealt lands on pile 4.
    EXPECT_EQ(table.pileTexts(table.cascade(4)).back(), deck.back().ToString());
    EXPECT_EQ(table.score(), 200);
    EXPECT_EQ(table.moves(), 0);
    EXPECT_EQ(table.game().textTemps->text(), "00:00");
}

// Uses open instead of deal, which would run past the moment under test. The first check comes at
// 3.55 s, just before the end; the further 0.1 s takes the clock past 3.6 s.
TEST_F(FreeCellDeal, TakesThreePointSixSecondsWithNoCardToTakeMeanwhile) {
    table.open(22);
    table.stepSeconds(3.55);
    EXPECT_FALSE(table.game().isTimeGo);
    EXPECT_TRUE(table.game().allDraggables().empty());
    EXPECT_EQ(table.score(), 0);
    // A tap and a drag during the deal change nothing.
    Node& top = *table.game().pilonsTauler[7]->child(0);
    table.tapCard(top);
    EXPECT_EQ(table.moves(), 0);
    table.stepSeconds(0.1);
    EXPECT_TRUE(table.game().isTimeGo);
    EXPECT_FALSE(table.game().allDraggables().empty());
    EXPECT_EQ(table.score(), 200);
}

// The run is read from the top: 6#4 fits on 7#2 and 7#2 on 8#1, but 8#1 does not fit on 5#1. The
// break makes 5#1 grey, and 9#2 beneath it as well.
TEST_F(FreeCellDeal, MarksTheMovableRunOfEachCascadeWhiteAndTheRestGrey) {
    table.deal(23);
    table.lay({.cascades = {{{"9#2", "5#1", "8#1", "7#2", "6#4"}, {"4#3"}}}});
    for (const char* c : {"6#4", "7#2", "8#1", "4#3"}) {
        EXPECT_TRUE(table.handled(table.card(c))) << c;
        EXPECT_FALSE(table.grey(table.card(c))) << c;
    }
    for (const char* c : {"5#1", "9#2"}) {
        EXPECT_FALSE(table.handled(table.card(c))) << c;
        EXPECT_TRUE(table.grey(table.card(c))) << c;
    }
    // Free cells and foundations: only their top card moves, and nothing is grey.
    table.lay({.cascades = {{{"9#2"}}}, .cells = {"5#3"}, .foundations = {{0, 3}}});
    EXPECT_TRUE(table.handled(table.card("5#3")));
    EXPECT_TRUE(table.handled(table.card("3#2")));
    EXPECT_FALSE(table.handled(table.card("2#2")));
    EXPECT_FALSE(table.grey(table.card("2#2")));
}

TEST_F(FreeCellDeal, CreatesOneDropZonePerPileInAContainerOnlyLiveDuringADrag) {
    table.deal(24);
    Node& zones = *table.game().pilonsDropZone;
    EXPECT_FALSE(zones.activeSelf());
    std::vector<std::string> names;
    int kinds[3] = {0, 0, 0};
    for (Node* z : zones.children()) {
        names.push_back(z->name());
        ++kinds[static_cast<int>(z->getComponent<DropZoneFreeCell>()->tipus)];
    }
    EXPECT_EQ(names.front(), "PiloTaulerDropZone00");
    EXPECT_EQ(names[8], "PiloFreecellDropZone00");
    EXPECT_EQ(names.back(), "PiloTaulerFinalDropZone03");
    EXPECT_EQ(kinds[0], 8);
    EXPECT_EQ(kinds[1], 4);
    EXPECT_EQ(kinds[2], 4);
    // Zones follow the order of the piles: 0 to 7 for cascades, 8 to 11 for free cells, 12 to 15
    // for foundations. Child 9 is therefore cell 9 - 8 = 1, and child 14 is foundation 14 - 12 =
    // 2.
    EXPECT_EQ(zones.child(9)->position(), table.cell(1).position());
    EXPECT_EQ(zones.child(14)->position(), table.foundation(2).position());
}

TEST_F(FreeCellDeal, KeepsTheScreenAwakeWhileOpen) {
    table.open(25);
    table.step();
    EXPECT_EQ(table.device.sleepTimeout(), -1);
    table.tree.loadScreenNow("Demo");
    EXPECT_EQ(table.device.sleepTimeout(), 1);
}

TEST_F(FreeCellDeal, AGlideToTheOriginEndsWhereItsDestinationLies) {
    table.deal(26);
    table.lay({.cascades = {{{"7#2"}}}, .foundations = {{1, 1, 1, 1}}});
    Node& card = table.card("7#2");
    // The target vector is zero, yet the card has to end at the cell's world position. The parent
    // changes before a frame runs; the position is compared after the glide.
    table.game().moureCartaEffect(&card, &table.cell(3), {0, 0, 0});
    EXPECT_EQ(card.parent(), &table.cell(3));
    table.settle();
    EXPECT_EQ(card.position(), table.cell(3).position());
}

TEST_F(FreeCellDeal, ACardValueShowsItsFaceUntintedOrCopiesAnotherLeavingTheTint) {
    table.deal(27);
    Node& card = table.card("7#2");
    auto* image = card.getComponent<engine::ui::Image>();
    auto* mono = card.getComponent<CardMonoFreeCell>();
    // The image is made grey before both calls, so that a reset to white and an untouched tint can
    // be told apart.
    image->setTint({0.8f, 0.8f, 0.8f, 1});
    mono->setValues(CardFreeCell(5, 3), "poker_05_4", true);
    EXPECT_EQ(image->picture(), "poker_05_4");
    EXPECT_EQ(image->tint(), engine::Color::white());
    EXPECT_EQ(mono->ToString(), "5#3");
    image->setTint({0.8f, 0.8f, 0.8f, 1});
    const auto* other = table.card("9#1").getComponent<CardMonoFreeCell>();
    mono->setValues(*other, true);
    EXPECT_EQ(image->picture(), other->sprite);
    EXPECT_NE(image->tint(), engine::Color::white());
    EXPECT_EQ(mono->getCard(), CardFreeCell(9, 1));
}

}  // namespace
}  // namespace freecell::test
