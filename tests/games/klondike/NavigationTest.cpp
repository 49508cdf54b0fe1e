/*
 * Drives the moves between menus, table and settings through the running program, and checks both
 * the stored preferences and the active screen. Each test starts on the Klondike main menu of a
 * new headless program. A request is made by a direct call or by pointer and back key input, and
 * frames are then run before the active screen is read. The tests also cover how often a
 * full-screen advertisement is shown on such changes, and where a copied node is placed.
 */
#include "games/klondike/SceneManagerZarpo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "games/klondike/GamePref.h"
#include "tools/AppContext.h"

namespace klondike {
namespace {

// The choices are stored as 0 or 1, so -1 can stand for a key that was not written; `stored`
// returns the same value for a missing key.
struct ModeCase {
    const char* name;
    int mode;
    bool dealt;
    int threeCards, spanish;  // -1: not written
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

// The real program on its main menu, with stand-ins for the menus of games not built yet.
class KlondikeNavigation : public testing::Test {
  protected:
    void SetUp() override {
        for (const std::string& menu : SceneManagerZarpo::MainScenes)
            if (!tree().hasScreen(menu))
                tree().registerScreen(menu, [](engine::SceneTree&, engine::Node& root) {
                    root.createChild("StandIn");
                });
        tree().loadScreenNow("MainSceneZorarured");
        frames(2);
    }
    engine::SceneTree& tree() { return app_->tree(); }
    engine::Prefs& prefs() { return app_->prefs(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree().runFrame(1.0 / 60);
    }
    int stored(const char* key) { return prefs().hasKey(key) ? prefs().getInt(key) : -1; }

    std::unique_ptr<tools::AppContext> app_ = tools::AppContext::headless(3);
};

class GoToScene : public KlondikeNavigation, public testing::WithParamInterface<ModeCase> {};

// Modes 0 and 1 use the Spanish deck, 2 and 3 the poker deck, and the odd ones turn three cards:
// mode 3 stores 1 and 0. Mode 4 is still stored as the mode, but its choices stay unwritten and
// the menu stays open.
TEST_P(GoToScene, StoresTheModeAndItsChoicesThenDeals) {
    const ModeCase& c = GetParam();
    SceneManagerZarpo::goToScene(tree(), c.mode);
    frames(1);
    EXPECT_EQ(stored("game_mode"), c.mode);
    EXPECT_EQ(stored("destapades3cartes"), c.threeCards);
    EXPECT_EQ(stored("spanishCards"), c.spanish);
    EXPECT_EQ(tree().activeScreen(), c.dealt ? "GameSceneZorarured" : "MainSceneZorarured");
}

INSTANTIATE_TEST_SUITE_P(Modes, GoToScene,
                         testing::Values(ModeCase{"SpanishOne", 0, true, 0, 1},
                                         ModeCase{"SpanishThree", 1, true, 1, 1},
                                         ModeCase{"PokerOne", 2, true, 0, 0},
                                         ModeCase{"PokerThree", 3, true, 1, 0},
                                         ModeCase{"NoSuchMode", 4, false, -1, -1},
                                         ModeCase{"Negative", -1, false, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows run in order on one tree. Game 5 changes no screen, so its expected screen is the one
// that the row for game 0 opened; moving that row changes the result.
TEST_F(KlondikeNavigation, GoToGameStoresTheGameAndOpensItsMenu) {
    const struct {
        int game;
        const char* screen;
    } cases[] = {{1, "MainSceneSpider"},
                 {2, "MainSceneFreeCell"},
                 {0, "MainSceneZorarured"},
                 {5, "MainSceneZorarured"}};  // unknown: stored, no screen change
    for (const auto& c : cases) {
        SceneManagerZarpo::goToGame(tree(), c.game);
        frames(1);
        EXPECT_EQ(stored("game_mode"), c.game);
        EXPECT_EQ(tree().activeScreen(), c.screen) << c.game;
    }
}

TEST_F(KlondikeNavigation, AModeButtonDealsThatModeAndTheBackKeyReturnsToTheMenu) {
    engine::Node* button = tree().findPath("CanvasMenu/ButtonMode3");
    ASSERT_NE(button, nullptr);
    frames(120);  // the buttons have slid in
    // Read after the slide, since a point taken earlier would miss the button's final place.
    const engine::Vec2 at = tree().camera().worldToScreen(button->position());
    tree().input().pointerDown(at);
    tree().input().pointerUp(at);
    frames(2);
    ASSERT_EQ(tree().activeScreen(), "GameSceneZorarured");
    EXPECT_EQ(GamePref::getGameMode(prefs()), GamePref::POCKER_3);
    EXPECT_TRUE(GamePref::getIsDestapades3Cartes(prefs()));
    EXPECT_FALSE(GamePref::getIsSpanishCards(prefs()));
    // The back key depends on the screen: from the table it returns to the menu, and from the menu
    // it asks the program to quit.
    tree().input().backKey();
    frames(2);
    EXPECT_EQ(tree().activeScreen(), "MainSceneZorarured");
    tree().input().backKey();
    frames(2);
    EXPECT_TRUE(app_->device().quitRequested());
}

// The settings ask for the run's first interstitial only; switching games asks whenever the
// interval has passed.
TEST_F(KlondikeNavigation, SettingsAndGameSwitchesAskForInterstitialsAsPaced) {
    // The cast to a reference throws if the headless program uses another network, so the test
    // fails here instead of counting nothing.
    auto& video = dynamic_cast<engine::ScriptedVideoNetwork&>(app_->videoAds());
    // The video is ready throughout, so a count that does not rise comes from the pacing and not
    // from a lack of something to show.
    video.set(engine::VideoNetwork::kDefaultPlacement, engine::ScriptedVideoNetwork::Fill::Ready);
    auto shown = [&] { return video.shown(engine::VideoNetwork::kDefaultPlacement); };
    auto& nav = *tree().findByName("CanvasMenu")->getComponent<SceneManagerZarpo>();
    nav.openSceneConfig();
    frames(2);
    EXPECT_EQ(tree().activeScreen(), "ConfigGameSceneZorarured");
    EXPECT_EQ(shown(), 1);
    tree().loadScreen("MainSceneZorarured");
    frames(2);
    // The component is looked up again because the menu was loaded anew; `nav` belongs to the
    // earlier menu's nodes.
    tree().findByName("CanvasMenu")->getComponent<SceneManagerZarpo>()->openSceneConfig();
    frames(2);
    EXPECT_EQ(shown(), 1);  // one already shown in this run
    SceneManagerZarpo::goToGame(tree(), SceneManagerZarpo::GAME_SPIDER);
    frames(2);
    EXPECT_EQ(shown(), 1);  // too soon after the last
    // 121 * 60 frames of 1/60 s let 121 seconds pass, enough for the next game switch to show a
    // second video.
    frames(121 * 60);
    SceneManagerZarpo::goToGame(tree(), SceneManagerZarpo::GAME_ZORARURED);
    frames(2);
    EXPECT_EQ(shown(), 2);
}

// The holder at (3, 4) and the template at (1, 1) put the template at (4, 5) in the world. Under a
// parent at (-2, 0) the copy needs the local position (6, 5) to stand there too, so copying the
// local position unchanged would fail.
TEST_F(KlondikeNavigation, CreateCopiesATemplateWhereItStandsInTheWorld) {
    engine::Node& holder = tree().root().createChild("Holder");
    holder.setLocalPosition({3, 4, 0});
    engine::Node& templ = holder.createChild("Template");
    templ.setLocalPosition({1, 1, 0});
    templ.createChild("Child");
    engine::Node& parent = tree().root().createChild("Parent");
    parent.setLocalPosition({-2, 0, 0});
    engine::Node& copy = SceneManagerZarpo::create(templ, parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.position(), templ.position());
    EXPECT_NE(copy.find("Child"), nullptr);
}

}  // namespace
}  // namespace klondike
