// Sign-in, the automatic sign-in rule, the reports of the three games in order, and the pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "design/GameServicePanel.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/ScriptedGameService.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "services/GPSID.h"
#include "services/PlayGames.h"
#include "tests/app/LogLines.h"
#include "tools/AppContext.h"

namespace services::test {
namespace {

using engine::Node;
using engine::ScriptedGameService;
using ::testing::Contains;

// The same line is expected after a failed answer and after a cancelled one.
constexpr char kSignInFailed[] = "game service: sign-in failed or cancelled";

// A program whose "Menu" screen carries the game service's panel and sign-in button.
class PlayGamesFixture : public ::testing::Test {
  protected:
    // Only registers the screens. Signing in begins with the menu's first frame, so a test can
    // still choose the service's answer before it calls openMenu().
    void SetUp() override {
        app->tree().registerScreen("Menu", [](engine::SceneTree&, Node& root) {
            Node& canvas = root.createChild("Canvas");
            canvas.setSize({22.5f, 40});
            design::gameServicePanel(canvas, {0, -12, 0});
        });
        app->tree().registerScreen(
            "Other", [](engine::SceneTree&, Node& root) { root.createChild("Nothing"); });
    }

    // Opens the menu and runs its first frames, so that answers have arrived.
    void openMenu() {
        // Loading the menu again stands for the next start of the program: the screen is built
        // anew while the preferences and the service's record of calls carry over.
        app->tree().loadScreenNow("Menu");
        // The first frame starts the automatic sign-in and the second brings its answer; the third
        // is to spare.
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->tree().runFrame(1.0 / 60);
    }
    ScriptedGameService& service() {
        // A cast to a reference throws if the program was given another kind of service, so a
        // wrong setup cannot go on with a null pointer.
        return dynamic_cast<ScriptedGameService&>(app->gameService());
    }
    // Counts over the whole test, not since the last openMenu(). rfind with position 0 matches
    // only at the start of the name, and each match adds 1.
    int signIns() {
        int n = 0;
        for (const auto& c : service().calls()) n += c.what.rfind("signIn", 0) == 0;
        return n;
    }
    // The node must exist below "Canvas", as the result is dereferenced unchecked.
    Node& node(const char* name) { return *app->tree().findPath(std::string("Canvas/") + name); }
    // Calls the button's handler directly, without a touch on the screen, then runs two frames so
    // that a sign-in answer or a change of screen has taken effect.
    void press(const char* path) {
        app->tree()
            .findPath(std::string("Canvas/") + path)
            ->getComponent<engine::ui::Button>()
            ->onTap({});
        frames(2);
    }
    engine::Prefs& prefs() { return app->prefs(); }
    // The calls after sign-in, as "what id".
    std::vector<std::string> reports() {
        // Keeps the order of the calls and everything that is not a sign-in, so an unexpected call
        // shows up in a comparison too.
        std::vector<std::string> out;
        for (const auto& c : service().calls())
            if (c.what.rfind("signIn", 0) != 0) out.push_back(c.what + " " + c.id);
        return out;
    }

    // The sign-in's answers are written to the log.
    app::test::LogLines log;
    // Declared after the log, so the log is already listening while the program is built and still
    // there when it is destroyed.
    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(1);
};

// The preference works in reverse: 1 holds the automatic sign-in back and 0 allows it. The failed
// first attempt leaves it at 1, so the second opening adds no call and the count stays 1.
TEST_F(PlayGamesFixture, FirstStartWithoutNetworkTriesOnceAndNeverAgainAutomatically) {
    service().setSignInAnswer(ScriptedGameService::SignInAnswer::Fail);
    openMenu();
    EXPECT_EQ(signIns(), 1);
    EXPECT_EQ(prefs().getInt(PlayGames::kAutomaticSignIn), 1);
    EXPECT_FALSE(node("PanelSignIn").activeSelf());
    EXPECT_TRUE(node("ButtonSignIn").activeSelf());

    openMenu();  // the next start
    EXPECT_EQ(signIns(), 1);
    EXPECT_THAT(log.lines(), Contains(kSignInFailed));
}

// The three sign-ins are the cancelled automatic one, the one by the button, and the automatic one
// of the second opening. That last one happens because the button's success put the preference
// back to 0.
TEST_F(PlayGamesFixture, ASuccessfulSignInByTheButtonTurnsAutomaticSignInBackOn) {
    service().setSignInAnswer(ScriptedGameService::SignInAnswer::Cancel);
    openMenu();
    service().setSignInAnswer(ScriptedGameService::SignInAnswer::Ok);
    press("ButtonSignIn");
    EXPECT_TRUE(service().isSignedIn());
    EXPECT_EQ(prefs().getInt(PlayGames::kAutomaticSignIn), 0);
    EXPECT_TRUE(node("PanelSignIn").activeSelf());
    EXPECT_FALSE(node("ButtonSignIn").activeSelf());

    openMenu();
    EXPECT_EQ(signIns(), 3) << "the next start signs in by itself";
    EXPECT_THAT(log.lines(), Contains(kSignInFailed)) << "the cancelled one";
}

TEST_F(PlayGamesFixture, AFailedManualSignInLeavesTheRuleAlone) {
    openMenu();  // signs in
    ASSERT_EQ(prefs().getInt(PlayGames::kAutomaticSignIn), 0);
    service().setSignInAnswer(ScriptedGameService::SignInAnswer::Fail);
    // Asked for by hand, so the failure leaves the preference at 0, unlike a failed automatic
    // attempt. The panel still gives way to the sign-in button.
    PlayGames::InicioSesionGooglePlayStatic(app->tree());
    frames(2);
    EXPECT_EQ(prefs().getInt(PlayGames::kAutomaticSignIn), 0);
    EXPECT_FALSE(node("PanelSignIn").activeSelf());
    EXPECT_TRUE(node("ButtonSignIn").activeSelf());
    EXPECT_THAT(log.lines(), Contains(kSignInFailed));
}

TEST_F(PlayGamesFixture, TheAnswerArrivesInALaterFrameNotInsideTheCall) {
    app->tree().loadScreenNow("Menu");
    app->tree().runFrame(1.0 / 60);  // first-frame steps: the automatic sign-in starts
    EXPECT_EQ(signIns(), 1);
    // The 1 is written when the attempt starts and only success clears it. An attempt that never
    // gets its answer therefore counts as failed at the next start.
    EXPECT_EQ(prefs().getInt(PlayGames::kAutomaticSignIn), 1) << "no answer yet";
    app->tree().runFrame(1.0 / 60);
    EXPECT_EQ(prefs().getInt(PlayGames::kAutomaticSignIn), 0);
}

TEST_F(PlayGamesFixture, AnAnswerAfterTheScreenHasGoneChangesNothing) {
    app->tree().loadScreenNow("Menu");
    app->tree().runFrame(1.0 / 60);
    // Leaves while the answer is still on its way. The static panel pointer has to be null by
    // then, or the answer would reach for a node of the old screen; the service itself still
    // becomes signed in.
    app->tree().loadScreenNow("Other");
    EXPECT_EQ(PlayGames::panelSignInStatic, nullptr);
    frames(2);
    EXPECT_TRUE(service().isSignedIn());
}

// One game's end: the mode is stored first, then finish runs, and calls lists what the service
// must have been sent, in order, as reports() writes it.
struct GameCase {
    const char* name;
    void (*finish)(engine::SceneTree&);
    int mode;
    std::vector<std::string> calls;
};
// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

// The order here is the order the expected lists check. The score does not appear in them, only
// the board it went to.
void klondikeFinish(engine::SceneTree& t) {
    PlayGames::reportScore(t, 321);
    PlayGames::unlockArchievementIncrementBy1(t);
    PlayGames::unlockArchievementsFinish(t);
}
// Two calls but three reports: the finish call sends both the unlock and the step of the counting
// achievement, in that order.
void freeCellFinish(engine::SceneTree& t) {
    PlayGames::reportScoreFreeCell(t, 321);
    PlayGames::unlockArchievementsFinishFreeCell(t);
}
void spiderFinish(engine::SceneTree& t) {
    PlayGames::reportScoreSpider(t, 321);
    PlayGames::unlockArchievementIncrementBy1Spider(t);
    PlayGames::unlockArchievementsFinishSpider(t);
}
// 2 and 7 must report nothing; 1, 3 and 6 give one report each.
void freeCellMilestones(engine::SceneTree& t) {
    for (int n : {1, 2, 3, 6, 7}) PlayGames::unlockArchievementsInGameFreeCell(t, n);
}
// Asks for the leaderboard page as well, so the empty list shows that an unknown mode neither
// reports nor opens a board.
void klondikeOutsideModes(engine::SceneTree& t) {
    klondikeFinish(t);
    PlayGames::showLeaderBoardGameMode(t);
}

class PlayGamesReports : public PlayGamesFixture, public ::testing::WithParamInterface<GameCase> {};

TEST_P(PlayGamesReports, GoToTheModesIdentifiersInOrder) {
    // The sign-in comes first and succeeds, so the reports are made signed in. The mode is set
    // afterwards, which shows that it is read when reporting and not when the menu is built.
    openMenu();
    const GameCase& c = GetParam();
    prefs().setInt("game_mode", c.mode);
    c.finish(app->tree());
    EXPECT_EQ(reports(), c.calls);
}

// Klondike's mode shifts all three identifiers alike: mode 0 gives 01, 09 and 01, mode 3 gives 04,
// 12 and 04. Spider goes from 06 in mode 0 to 08 in mode 2, where the increment drops out.
INSTANTIATE_TEST_SUITE_P(
    Games, PlayGamesReports,
    ::testing::Values(GameCase{"KlondikeMode3",
                               klondikeFinish,
                               3,
                               {"reportScore EXAMPLE_LB_04", "increment EXAMPLE_ACH_12",
                                "reportProgress EXAMPLE_ACH_04"}},
                      GameCase{"KlondikeMode0",
                               klondikeFinish,
                               0,
                               {"reportScore EXAMPLE_LB_01", "increment EXAMPLE_ACH_09",
                                "reportProgress EXAMPLE_ACH_01"}},
                      GameCase{"KlondikeMode4SelectsNothing", klondikeOutsideModes, 4, {}},
                      GameCase{"FreeCell",
                               freeCellFinish,
                               2,
                               {"reportScore EXAMPLE_LB_05", "reportProgress EXAMPLE_ACH_05",
                                "increment EXAMPLE_ACH_13"}},
                      GameCase{"SpiderFourSuitsHasNoFiveGameStep",
                               spiderFinish,
                               2,
                               {"reportScore EXAMPLE_LB_08", "reportProgress EXAMPLE_ACH_08"}},
                      GameCase{"SpiderOneSuit",
                               spiderFinish,
                               0,
                               {"reportScore EXAMPLE_LB_06", "increment EXAMPLE_ACH_14",
                                "reportProgress EXAMPLE_ACH_06"}},
                      GameCase{"FreeCellMilestonesOnlyOneThreeSix",
                               freeCellMilestones,
                               2,
                               {"reportProgress EXAMPLE_ACH_16", "reportProgress EXAMPLE_ACH_17",
                                "reportProgress EXAMPLE_ACH_18"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayGamesFixture, ReportsWhileSignedOutAreLost) {
    service().setSignInAnswer(ScriptedGameService::SignInAnswer::Fail);
    openMenu();
    prefs().setInt("game_mode", 3);
    klondikeFinish(app->tree());
    frames(2);
    // Score, increment and unlock. A recorded call is not a stored result: the board and the
    // achievements checked below stay empty.
    ASSERT_EQ(reports().size(), 3u) << "the calls are made all the same";
    for (const auto& c : service().calls()) EXPECT_FALSE(c.signedIn);
    EXPECT_TRUE(
        service().topScores(GPSID::leaderboard_cartas_pocker__3_cartas_giradas(), 10).empty());
    for (const auto& a : service().achievements()) {
        EXPECT_EQ(a.steps, 0) << a.id;
        EXPECT_FALSE(a.unlocked) << a.id;
    }
    EXPECT_THAT(log.lines(), Contains(kSignInFailed));
}

TEST_F(PlayGamesFixture, IdentifiersAreTrimmedForScoresAndUnlocksOnly) {
    openMenu();
    PlayGames::reportScore(app->tree(), 5, "  EXAMPLE_LB_01 ");
    PlayGames::unlockArchievement(app->tree(), " EXAMPLE_ACH_01");
    PlayGames::unlockArchievementIncrement(app->tree(), " EXAMPLE_ACH_09", 1);
    // The two spaces after "increment" are intended: one is the separator of reports(), the other
    // belongs to the identifier, which is passed on untrimmed.
    EXPECT_EQ(reports(), (std::vector<std::string>{"reportScore EXAMPLE_LB_01",
                                                   "reportProgress EXAMPLE_ACH_01",
                                                   "increment  EXAMPLE_ACH_09"}));
}

TEST_F(PlayGamesFixture, APageOpenedWhileSignedOutStartsASignInAndNoPage) {
    service().setSignInAnswer(ScriptedGameService::SignInAnswer::Fail);
    openMenu();
    // The automatic attempt has failed by now, so the next sign-in succeeds from a signed-out
    // state. Its success does not open the page that was asked for; the menu stays.
    service().setSignInAnswer(ScriptedGameService::SignInAnswer::Ok);
    PlayGames::showLeaderBoardGameMode(app->tree());
    frames(2);
    EXPECT_EQ(signIns(), 2);
    EXPECT_TRUE(service().isSignedIn());
    EXPECT_EQ(app->tree().activeScreen(), "Menu");
    EXPECT_THAT(log.lines(), Contains(kSignInFailed));
}

TEST_F(PlayGamesFixture, ThePanelButtonsOpenThePagesAndTheBackKeyReturns) {
    openMenu();
    press("PanelSignIn/ButtonArchievements");
    EXPECT_EQ(app->tree().activeScreen(), "GameServiceAchievements");
    app->tree().input().backKey();
    frames(2);
    EXPECT_EQ(app->tree().activeScreen(), "Menu");

    press("PanelSignIn/ButtonLeaderBoard");
    // An assertion rather than an expectation, because the next step dereferences a node found
    // only on this page.
    ASSERT_EQ(app->tree().activeScreen(), "GameServiceLeaderboards");
    app->tree().findPath("LeaderboardsPage/Board3")->getComponent<engine::ui::Button>()->onTap({});
    frames(2);
    ASSERT_EQ(app->tree().activeScreen(), "GameServiceLeaderboard");
    // Boards are counted from 0, so Board3 is the fourth and shows the identifier ending in 04.
    EXPECT_EQ(service().currentPage().leaderboardId, "EXAMPLE_LB_04");
    // Back goes one page at a time: from the single board to the list, then from the list to the
    // menu that opened it.
    app->tree().input().backKey();
    frames(2);
    EXPECT_EQ(app->tree().activeScreen(), "GameServiceLeaderboards");
    app->tree().input().backKey();
    frames(2);
    EXPECT_EQ(app->tree().activeScreen(), "Menu");
    EXPECT_THAT(log.lines(), Contains("game service: signed in true")) << "asked before a page";
}

TEST_F(PlayGamesFixture, APageLoadedByNameLeadsBackToTheMainMenu) {
    // Loaded directly, with no screen that asked for it, so the back key has no opener to return
    // to and uses the main menu.
    app->tree().loadScreenNow("GameServiceAchievements");
    frames(1);
    app->tree().input().backKey();
    frames(2);
    EXPECT_EQ(app->tree().activeScreen(), "MainSceneZorarured");
}

TEST(PlayGamesWithoutAService, EveryCallIsANoOp) {
    app::test::LogLines log;
    auto prefs = engine::Prefs::inMemory();
    // The tree gets preferences and nothing else. They are declared before it and so outlive it.
    engine::SceneTree tree(engine::Services().with(*prefs));
    tree.registerScreen("Menu", [](engine::SceneTree&, Node& root) {
        design::gameServicePanel(root.createChild("Canvas"), {0, 0, 0});
    });
    tree.loadScreenNow("Menu");
    tree.runFrame(1.0 / 60);
    // A mode that has identifiers, so the calls are not cut short by an unknown mode and really
    // meet the absent service.
    prefs->setInt("game_mode", 3);
    EXPECT_NO_THROW({
        PlayGames::reportScore(tree, 10);
        PlayGames::unlockArchievementIncrementBy1(tree);
        PlayGames::unlockArchievementsFinish(tree);
        PlayGames::showLeaderBoardGameMode(tree);
        PlayGames::showArchivementsStatic(tree);
        PlayGames::InicioSesionGooglePlayStatic(tree);
    });
    EXPECT_EQ(tree.activeScreen(), "Menu");
    EXPECT_THAT(log.lines(), Contains("game service: signed in false"));
}

}  // namespace
}  // namespace services::test
