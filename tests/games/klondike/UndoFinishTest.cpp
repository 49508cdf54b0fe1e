// Undo around the automatic finish: the last action before it can be taken back, nothing once
// the cards go up by themselves, nor after the game is won (which is no longer kept).
#include <gtest/gtest.h>

#include <string>

#include "engine/Keys.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/KeptGames.h"
#include "games/cards/Statistics.h"
#include "games/cards/UndoHistory.h"
#include "games/klondike/Card.h"
#include "games/klondike/GamePref.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {
namespace {

std::string text(int numero, int pal) {
    return Card(numero, pal).ToString();
}

class UndoFinish : public KlondikeFixture {
  protected:
    void SetUp() override {
        table.deal(false, false, 5);
        TableLayout l;
        for (int pal = 1; pal <= 4; ++pal)
            for (int n = 1; n <= 9; ++n)
                l.foundations[static_cast<std::size_t>(pal - 1)].push_back(text(n, pal));
        l.tableau[0] = {text(13, 1), text(12, 2), text(11, 1)};
        l.tableau[1] = {text(13, 2), text(12, 1)};
        l.waste = {text(10, 1), text(10, 2), text(10, 3), text(10, 4), text(11, 2)};
        table.lay(l);
        table.step();
        history = table.game().node().getComponent<cards::UndoHistory>();
        ASSERT_TRUE(history);
    }
    void key(const char* name) {
        table.tree.input().keyPress(*engine::parseKeyPress(name));
        table.step();
    }
    cards::UndoHistory* history = nullptr;
};

TEST_F(UndoFinish, RefusedWhileTheCardsGoUpAndAfterTheWin) {
    // The waste's jack onto the queen: an action like any other, undone and done again.
    table.tapCard(table.card(text(11, 2)));
    table.settle();
    ASSERT_EQ(history->undoCount(), 1u);
    key("ctrl+z");
    table.settle();
    EXPECT_EQ(table.pileTexts(11).back(), text(11, 2));
    key("ctrl+y");
    table.settle();
    EXPECT_EQ(table.pileTexts(1).back(), text(11, 2));
    ASSERT_TRUE(table.game().buttonAutocompletar->activeSelf());

    table.tapAt({table.game().buttonAutocompletar->position().x,
                 table.game().buttonAutocompletar->position().y});
    table.stepSeconds(0.3);
    EXPECT_FALSE(history->mayUndo());
    const auto waste = table.pileTexts(11), stock = table.pileTexts(12);
    key("ctrl+z");
    EXPECT_EQ(history->undoCount(), 1u) << "refused: nothing taken back";
    EXPECT_EQ(table.pileTexts(11), waste);
    EXPECT_EQ(table.pileTexts(12), stock);
    // Nor a restart or a new deal, by key or button: a game finishing on its own is won.
    key("ctrl+r");
    key("f2");
    for (const char* name : {"ButtonUndo", "ButtonRestart", "ButtonNewDeal"}) {
        const engine::Node* button = table.tree.findByName(name);
        ASSERT_TRUE(button) << name;
        table.tapAt({button->position().x, button->position().y});
    }
    table.step();
    EXPECT_EQ(cards::UndoHistory::find(table.tree), history) << "the same table, not a new deal";
    EXPECT_EQ(history->undoCount(), 1u);

    table.stepSeconds(8);  // every card up, the game won
    if (auto* still = cards::UndoHistory::find(table.tree)) {
        EXPECT_FALSE(still->undo());
    }
    EXPECT_FALSE(cards::KeptGames::of(table.tree).has("klondike")) << "a won game is not kept";
    const cards::GameStatistics stats =
        cards::Statistics::read(table.tree.services().prefs(), "klondike",
                                GamePref::getGameMode(table.tree.services().prefs()));
    EXPECT_EQ(stats.played, 1) << "won, and never counted as given up";
    EXPECT_EQ(stats.won, 1);
}

}  // namespace
}  // namespace klondike::test
