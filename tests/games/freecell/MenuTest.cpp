// The FreeCell menu, the road to the table from the main menu, and the back key on each screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {
namespace {

using engine::Node;

// Walks between the main menu, the FreeCell menu, the table and the finish screen by taps and the
// back key, then reads back the active screen, the stored values and the shown texts. A screen is
// put up with loadScreenNow and given at least one step before it is used. Nodes are found by
// name, so a renamed button or text breaks these tests.
class FreeCellMenu : public FreeCellFixture {
  protected:
    void tapNode(const char* name) {
        // A missing node ends only this helper, since ASSERT_NE returns from the function it
        // stands in; the calling test runs on.
        const Node* n = table.tree.findByName(name);
        ASSERT_NE(n, nullptr) << name;
        table.tapAt({n->position().x, n->position().y});
        table.step();
    }
    std::string textOf(const char* name) {
        return table.tree.findByName(name)->getComponent<engine::ui::Text>()->text();
    }
};

TEST_F(FreeCellMenu, TheMainMenuLeadsToTheFreeCellMenuAndItsButtonDeals) {
    table.tree.loadScreenNow("MainSceneZorarured");
    table.stepSeconds(1);
    tapNode("ButtonGame2");
    EXPECT_EQ(table.tree.activeScreen(), "MainSceneFreeCell");
    // The default of -1 would show if the button stored nothing, so a missing key cannot pass for
    // mode 2.
    EXPECT_EQ(table.prefs.getInt("game_mode", -1), 2);
    table.stepSeconds(1);
    tapNode("ButtonPlay");
    EXPECT_EQ(table.tree.activeScreen(), "GameSceneFreeCell");
    // The FreeCell game writes no mode.
    EXPECT_EQ(table.prefs.getInt("game_mode", -1), 2);
}

TEST_F(FreeCellMenu, ShowsFreeCellsOwnRecords) {
    GamePrefFreeCell::increaseWinMatches(table.prefs);
    GamePrefFreeCell::saveMaxPoints(table.prefs, 1180);
    table.prefs.setInt("max_points2", 5);  // a Klondike mode's best, not FreeCell's
    table.tree.loadScreenNow("MainSceneFreeCell");
    table.step();
    EXPECT_EQ(textOf("TextWinMatches"), "1");
    EXPECT_EQ(textOf("TextMaxPoints"), "1180");
}

TEST_F(FreeCellMenu, TheBackKeyLeadsFromTheTableAndTheFinishToTheMenuAndOnHome) {
    for (const char* screen : {"GameSceneFreeCell", "FinishGameSceneFreeCell"}) {
        table.tree.loadScreenNow(screen);
        table.stepSeconds(0.5);
        table.tree.input().backKey();
        table.step();
        EXPECT_EQ(table.tree.activeScreen(), "MainSceneFreeCell") << screen;
    }
    table.step();
    // The loop ended on the FreeCell menu, so this back key is pressed there.
    table.tree.input().backKey();
    table.step();
    EXPECT_EQ(table.tree.activeScreen(), "MainSceneZorarured");
}

}  // namespace
}  // namespace freecell::test
