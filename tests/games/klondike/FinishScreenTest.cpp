// The screen after a won game: the result and records, the coins won, the reports to the game
// service and the buttons.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/gameservice/ScriptedGameService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasFinish.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "tools/AppContext.h"

namespace klondike::test {
namespace {

using engine::Node;

// open() must run before finish or coinsBefore is used: the first is a component of the loaded
// screen, the second the balance that coinsWon() subtracts. The tree owns the component, so finish
// may be read just while that screen is alive; tests that leave the screen go on with coinsWon()
// and calls().
class FinishScreen : public ::testing::Test {
  protected:
    // A won game in `mode` as the table stores it, then the finish screen.
    void open(int mode, int points = 420) {
        // The mode is stored first because increaseWinMatches and saveMaxPoints write under the
        // current mode. With another order the win and the record would land on the mode stored
        // before.
        auto& prefs = app->prefs();
        GamePref::saveGameMode(prefs, mode);
        GamePref::savePoints(prefs, points);
        GamePref::saveMovements(prefs, 97);
        GamePref::saveTime(prefs, "04:05");
        GamePref::increaseWinMatches(prefs);
        GamePref::saveMaxPoints(prefs, points);
        // Read before the screen loads, so that coins paid during loading already count in
        // coinsWon().
        coinsBefore = economy::CoinsHelper::getCoins(prefs);
        app->tree().loadScreenNow(SceneManagerZarpo::FinishScene);
        step();
        finish = app->tree().findByName("CanvasFinish")->getComponent<CanvasFinish>();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->tree().runFrame(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame at 60 per second: 1.05 s gives 63 frames and 0.1 s
    // gives 6, even when the product falls a hair below the whole number.
    void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
    int coinsWon() { return economy::CoinsHelper::getCoins(app->prefs()) - coinsBefore; }
    // Calls the button's handler directly, without pointer input, so neither its place on the
    // screen nor what covers it matters. The two frames give a screen change time to happen.
    void press(const char* button) {
        app->tree().findByName(button)->getComponent<engine::ui::Button>()->onTap({});
        step(2);
    }
    // The reference cast throws std::bad_cast if the context holds another kind of service, so a
    // wrong setup fails at once.
    engine::ScriptedGameService& service() {
        return dynamic_cast<engine::ScriptedGameService&>(app->gameService());
    }
    // Joins name and id with a space. A call without an id therefore keeps a trailing space, as in
    // "signIn:ok ".
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& c : service().calls()) out.push_back(c.what + " " + c.id);
        return out;
    }

    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(2);
    CanvasFinish* finish = nullptr;
    int coinsBefore = 0;
};

TEST_F(FinishScreen, ShowsTheResultAndLightsOnlyTheModesWithWins) {
    open(GamePref::POCKER_1);
    EXPECT_EQ(finish->textNPoints->text(), "420");
    EXPECT_EQ(finish->textNMovements->text(), "97");
    EXPECT_EQ(finish->textNTime->text(), "04:05");
    EXPECT_EQ(finish->textFinish->text(), "1");
    // POCKER_1 is mode 2, and the mode number is the index into the picture, star and text arrays.
    EXPECT_EQ(finish->imageModeJoc->picture(), finish->imagesModeJoc[2]);
    for (int j = 0; j < 4; ++j) {
        const bool won = j == 2;
        // Compares two truth values: the mode with a win must be fully opaque, and the others may
        // have whatever alpha is not 1.
        EXPECT_EQ(finish->imagesMode[j]->tint().a == 1, won) << "mode " << j;
        EXPECT_EQ(finish->starObjects[j]->activeSelf(), won) << "mode " << j;
        EXPECT_EQ(finish->animatorStar[j]->enabled(), won) << "mode " << j;
        EXPECT_EQ(finish->textFinishMode[j]->text(), won ? "1" : "0") << "mode " << j;
        EXPECT_EQ(finish->textPointsMode[j]->text(), won ? "420" : "0") << "mode " << j;
    }
}

TEST_F(FinishScreen, ReportsTheModesScoreStepAndUnlockInThatOrder) {
    open(GamePref::POCKER_3);
    // Comparing whole vectors checks the order and also that no further call was made.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"reportScore EXAMPLE_LB_04", "increment EXAMPLE_ACH_12",
                                        "reportProgress EXAMPLE_ACH_04"}));
}

TEST_F(FinishScreen, TheLabelCountsDownAsEachCoinLeaves) {
    open(GamePref::POCKER_1);
    EXPECT_EQ(finish->textCoins->text(), "+10");
    // With the frame from open(), 64 frames have run and one coin has left; six frames later the
    // second has.
    seconds(1.05);
    EXPECT_EQ(finish->textCoins->text(), "+9");
    seconds(0.1);
    EXPECT_EQ(finish->textCoins->text(), "+8");
    seconds(2.5);
    EXPECT_EQ(coinsWon(), 10);
    EXPECT_FALSE(finish->paquetCoin->activeSelf());
}

// A type of its own, so that PrintTo can word the time in failure messages.
struct LeaveCase {
    double after;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << "leave after " << c.after << " s";
}

class FinishScreenLeave : public FinishScreen, public ::testing::WithParamInterface<LeaveCase> {};

// Leaving at 0 s comes before the label has counted down, 1.0 and 1.45 s lie around the first
// departures, and 4 s is past the 3.65 s by which the label test finds all ten coins paid.
TEST_P(FinishScreenLeave, EveryWinPaysExactlyTenCoins) {
    open(GamePref::POCKER_1);
    seconds(GetParam().after);
    // A screen that gives no coins of its own.
    app->tree().registerScreen("Elsewhere",
                               [](engine::SceneTree&, Node& root) { root.createChild("Nothing"); });
    app->tree().loadScreenNow("Elsewhere");
    // Two more seconds on the other screen let a late payment arrive, so a second payout fails the
    // test just as a missing one does.
    step(120);
    EXPECT_EQ(coinsWon(), 10);
}

INSTANTIATE_TEST_SUITE_P(Times, FinishScreenLeave,
                         ::testing::Values(LeaveCase{0}, LeaveCase{1.0}, LeaveCase{1.45},
                                           LeaveCase{4}));

TEST_F(FinishScreen, BackFromAPageNeitherPaysNorReportsAgain) {
    open(GamePref::POCKER_3);
    press("ButtonLeaderBoard");  // signed out: a sign-in
    press("ButtonLeaderBoard");
    ASSERT_EQ(app->tree().activeScreen(), "GameServiceLeaderboard");
    app->tree().input().backKey();
    step(3);
    ASSERT_EQ(app->tree().activeScreen(), SceneManagerZarpo::FinishScene);
    // Long enough for the coins to finish after the return. The balance still counts from open(),
    // so both a lost and a repeated payout would show.
    seconds(3);
    EXPECT_EQ(coinsWon(), 10);
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"reportScore EXAMPLE_LB_04", "increment EXAMPLE_ACH_12",
                                        "reportProgress EXAMPLE_ACH_04", "signIn:ok ",
                                        "showLeaderboard EXAMPLE_LB_04"}));

    // A new win opens the screen anew.
    open(GamePref::POCKER_3);
    // Five calls from the first visit plus the three reports of the new win.
    EXPECT_EQ(calls().size(), 8u);
}

TEST_F(FinishScreen, NextGameDealsAgainInTheModeJustWon) {
    open(GamePref::SPANISH_3);
    // open() stores the mode but neither the deck nor the three-card flag, so the flags checked
    // below have to be set on the way from the mode to the new game.
    press("ButtonSiguiente");
    EXPECT_EQ(app->tree().activeScreen(), "GameSceneZorarured");
    EXPECT_EQ(GamePref::getGameMode(app->prefs()), GamePref::SPANISH_3);
    EXPECT_TRUE(GamePref::getIsSpanishCards(app->prefs()));
    EXPECT_TRUE(GamePref::getIsDestapades3Cartes(app->prefs()));
    auto* game = app->tree().findByName("CanvasGame")->getComponent<CanvasGame>();
    // The Spanish deck has 12 cards in each suit, which shows that the table really dealt from it.
    EXPECT_EQ(game->nCartesPal, 12);
}

}  // namespace
}  // namespace klondike::test
