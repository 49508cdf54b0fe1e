// The road to the Spider table: from the main menu's game switch to the Spider menu, a mode
// button to a deal of that mode's suits, and the back key home again.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace spider::test {
namespace {

// `mode` is both the number in the button's name and the value expected in the prefs; `suits` is
// the exact set of `pal` values in the deck.
struct MenuCase {
    int mode;
    std::set<int> suits;
};
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << "mode " << c.mode;
}

class SpiderMenu : public ::testing::TestWithParam<MenuCase> {
  protected:
    // The members below are built before this body runs, so `app` is ready here.
    SpiderMenu() { app->tree().camera().setScreenSize(1080, 1920); }
    // Runs the lines as a script; "" when they all ran, else the runner's complaint.
    std::string run(const std::string& lines) {
        // Each call makes a new runner, but the app and screen persist, so a script goes on from
        // the scene where the one before it ended.
        std::istringstream in(lines);
        std::ostringstream out, err;
        return tools::ScriptRunner(*app, screen, out, err).run(in, "menu") == 0 ? "" : err.str();
    }
    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(4);
    // Must stay declared after `app`, since members are built in declaration order and this one
    // reads its pictures and text.
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
};

TEST_P(SpiderMenu, AModeButtonDealsThatModesSuits) {
    const int mode = GetParam().mode;
    ASSERT_EQ(run("load MainSceneZorarured\nwait 1\ntap ButtonGame1\nwait 1\n"), "");
    EXPECT_EQ(app->tree().activeScreen(), "MainSceneSpider");
    ASSERT_EQ(run("tap ButtonMode" + std::to_string(mode) + "\nwait 4\n"), "");
    EXPECT_EQ(app->tree().activeScreen(), "GameSceneSpider");
    EXPECT_EQ(GamePrefSpider::getGameMode(app->prefs()), mode);
    auto* table = app->tree().findByName("CanvasGame")->getComponent<CanvasGameSpider>();
    // The set drops repeats, so equality means that each expected suit occurs and no other does:
    // PALS_2 must give exactly {3, 4}.
    std::set<int> suits;
    for (const CardSpider& c : table->cartesBaralla) suits.insert(c.pal);
    EXPECT_EQ(suits, GetParam().suits);
    ASSERT_EQ(run("key escape\nwait 1\n"), "");
    EXPECT_EQ(app->tree().activeScreen(), "MainSceneSpider");
    ASSERT_EQ(run("key escape\nwait 1\n"), "");
    EXPECT_EQ(app->tree().activeScreen(), "MainSceneZorarured");
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderMenu,
                         ::testing::Values(MenuCase{GamePrefSpider::PALS_1, {4}},
                                           MenuCase{GamePrefSpider::PALS_2, {3, 4}},
                                           MenuCase{GamePrefSpider::PALS_4, {1, 2, 3, 4}}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST(SpiderMenuRecords, ShowTheBestScoreAndWinsOfEachMode) {
    auto app = tools::AppContext::headless(4);
    // The digit that ends each key is the mode, and the keys are set before the scene loads so
    // that the menu finds them however early it reads them.
    app->prefs().setInt("spider_max_points2", 812);
    app->prefs().setInt("spider_win_matches2", 3);
    // Klondike's records of mode 0, which Spider never shows.
    app->prefs().setInt("max_points0", 1034);
    app->prefs().setInt("win_matches0", 1);
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
    // Mode 0 has no `spider_` keys here, so it must fall back to zeros; reading Klondike's
    // unprefixed keys instead would show 1034 and 1.
    std::istringstream in(
        "load MainSceneSpider\nwait 0.5\n"
        "expect CanvasMenu/ButtonMode2/TextRecord text Best score: 812    Games won: 3\n"
        "expect CanvasMenu/ButtonMode0/TextRecord text Best score: 0    Games won: 0\n");
    std::ostringstream out, err;
    EXPECT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, "records"), 0) << err.str();
}

}  // namespace
}  // namespace spider::test
