// The Spider finish screen: the result and the records of every mode, ten coins however soon
// it is left, and the next game in the same mode.
#include <gtest/gtest.h>

#include <string>

#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/ScriptedGameService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/spider/CanvasFinishSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

using engine::Node;

// Opens the finish screen directly, without playing a game, and checks what it shows, pays and
// reports. The tests write the result, records and coins into the prefs first, since that is where
// the screen gets them, then load it through open, which stores the mode beforehand. Each load
// builds the screen anew, so a reference returned by open should not be used once another screen
// has been loaded. The coins are credited over time, and the tests look at the balance after the
// full flight, halfway through it and after leaving early.
class SpiderFinish : public SpiderFixture {
  protected:
    CanvasFinishSpider& open(int mode) {
        GamePrefSpider::saveGameMode(table.prefs, mode);
        table.tree.loadScreenNow("FinishGameSceneSpider");
        Node* n = table.tree.findByName("CanvasFinish");
        auto* finish = n ? n->getComponent<CanvasFinishSpider>() : nullptr;
        if (!finish) throw std::logic_error("no CanvasFinishSpider");
        return *finish;
    }
};

TEST_F(SpiderFinish, ShowsTheResultAndTheRecordsOfTheModesThatHaveWins) {
    auto& prefs = table.prefs;
    GamePrefSpider::savePoints(prefs, 734);
    GamePrefSpider::saveMovements(prefs, 212);
    GamePrefSpider::saveTime(prefs, "08:41");
    // Modes 0 and 2 get wins and a best score while mode 1 gets none, so both looks of a record
    // appear on one screen.
    prefs.setInt("spider_win_matches2", 3);
    prefs.setInt("spider_max_points2", 900);
    prefs.setInt("spider_win_matches0", 1);
    prefs.setInt("spider_max_points0", 1060);
    prefs.setInt("win_matches1", 6);  // Klondike's: never a Spider record
    prefs.setInt("max_points1", 700);
    CanvasFinishSpider& f = open(GamePrefSpider::PALS_4);
    table.step();
    EXPECT_EQ(f.textNPoints->text(), "734");
    EXPECT_EQ(f.textNMovements->text(), "212");
    EXPECT_EQ(f.textNTime->text(), "08:41");
    // The large number is the count of wins in the mode just played, here mode 2.
    EXPECT_EQ(f.textFinish->text(), "3");
    EXPECT_EQ(f.imageModeJoc->picture(), f.imagesModeJoc[2]);
    EXPECT_EQ(f.textFinishMode[0]->text(), "1");
    EXPECT_EQ(f.textPointsMode[2]->text(), "900");
    EXPECT_EQ(f.imagesMode[0]->tint().a, 1.0f);
    EXPECT_EQ(f.imagesMode[2]->tint().a, 1.0f);
    // A mode without a win keeps what the design shows.
    EXPECT_LT(f.imagesMode[1]->tint().a, 1.0f);
    EXPECT_EQ(f.textFinishMode[1]->text(), "0");
    // 700 is the score stored for Klondike above; seeing it here would mean the screen read the
    // wrong key.
    EXPECT_NE(f.textPointsMode[1]->text(), "700");
}

TEST_F(SpiderFinish, CreditsTenCoinsWhetherTheyFlyOrTheScreenIsLeftEarly) {
    economy::CoinsHelper::saveCoins(table.prefs, 40);
    const CanvasFinishSpider& f = open(GamePrefSpider::PALS_1);
    table.stepSeconds(3);
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 50);
    EXPECT_FALSE(f.paquetCoin->activeSelf()) << "the bag goes once the coins have left";

    // A new visit counts as a new win and starts from the 50 coins reached above.
    open(GamePrefSpider::PALS_1);
    table.stepSeconds(1.25);
    const int midway = economy::CoinsHelper::getCoins(table.prefs);
    // Strictly between 50 and 60: some of the ten coins are already credited and some are not,
    // which is the moment the early exit has to handle.
    EXPECT_GT(midway, 50);
    EXPECT_LT(midway, 60);
    // Leaving the screen must credit the rest at once, or the coins still to fly would be lost.
    table.tree.loadScreenNow("GameSceneSpider");
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 60);
}

// The leaderboard is a screen of its own: coming back rebuilds the finish screen, which must
// neither pay the win again nor report it again.
TEST_F(SpiderFinish, BackFromALeaderboardNeitherPaysNorReportsAgain) {
    // The cast to a reference throws if the service is of another type, so the test cannot go on
    // without its list of calls.
    auto& service = dynamic_cast<engine::ScriptedGameService&>(table.tree.services().gameService());
    economy::CoinsHelper::saveCoins(table.prefs, 40);
    CanvasFinishSpider& f = open(GamePrefSpider::PALS_1);
    table.stepSeconds(3);
    // Calls made up to here belong to the first visit, which may report the score; the loop at the
    // end looks only at later ones.
    const std::size_t reported = service.calls().size();
    f.openLeaderBoard();  // signed out: the first press signs in
    table.step(2);
    // The component is looked up again instead of reusing f, so the second press does not depend
    // on the first node still being there.
    table.tree.findByName("CanvasFinish")->getComponent<CanvasFinishSpider>()->openLeaderBoard();
    table.step(2);
    ASSERT_EQ(table.tree.activeScreen(), "GameServiceLeaderboard");
    table.tree.input().backKey();
    table.step(3);
    ASSERT_EQ(table.tree.activeScreen(), "FinishGameSceneSpider");
    // As long as the first visit took to pay in full, so a second payment would show as 60.
    table.stepSeconds(3);
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 50);
    for (std::size_t i = reported; i < service.calls().size(); ++i)
        EXPECT_NE(service.calls()[i].what, "reportScore");
}

TEST_F(SpiderFinish, NextGameOpensTheTableInTheSameMode) {
    CanvasFinishSpider& f = open(GamePrefSpider::PALS_2);
    table.step();
    f.buttonClickSiguiente();
    table.step();
    EXPECT_EQ(table.tree.activeScreen(), "GameSceneSpider");
    EXPECT_EQ(GamePrefSpider::getGameMode(table.prefs), GamePrefSpider::PALS_2);
    // Leaves time for the deal, so that there are cards to look at.
    table.stepSeconds(4);
    // The two-suit deck holds only suits 3 and 4. A one-suit deck would pass this too, which is
    // why the stored mode is checked as well.
    for (const Node* c : table.allCards()) EXPECT_GE(CanvasGameSpider::getCard(c).pal, 3);
}

}  // namespace
}  // namespace spider::test
