// The finish screens and the game-service pages in a tall and a wide window, and turned while
// shown: everything they show inside the world, their pictures, panels and buttons apart.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/gameservice/GameService.h"
#include "engine/ui/Image.h"
#include "tests/games/cards/WindowFit.h"
#include "tools/AppContext.h"

namespace tools::test {
namespace {

using cards::test::kTall;
using cards::test::kWide;
using engine::Layout;
using engine::Node;
using engine::WindowSize;

// Loads each screen in a tall and a wide window and checks that what it shows stays inside the
// window and that its main parts do not overlap. SetUp first signs in to the game service and
// fills a leaderboard, so the service's pages have something to show. One test opens the screen in
// its final shape; the other opens it in the opposite shape and turns the window. Both then apply
// the same two geometry checks, so a case means the shape at the end, not at the start.
struct ScreenCase {
    const char* screen;
    const char* top;  // the screen's top node
    bool wide;
};
// GoogleTest finds this through the parameter's type, so it must stay in the same namespace as
// ScreenCase.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.screen << (c.wide ? " in a wide window" : " in a tall window");
}

class ScreenInBothLayouts : public ::testing::TestWithParam<ScreenCase> {
  protected:
    // The order matters: a screen is loaded, the player signed in, the scores reported and only
    // then the page pushed. Frames run after each of the first three steps, so that their effects
    // are in place before the next one builds on them.
    void SetUp() override {
        engine::SceneTree& tree = app->tree();
        tree.setScreenSize(kTall.width, kTall.height);
        tree.loadScreenNow("MainSceneZorarured");
        step(10);
        engine::GameService& service = tree.services().gameService();
        service.signIn([](bool) {});
        step(5);
        // Needs at least one leaderboard, as front() on an empty list is undefined.
        const std::string board = service.leaderboardIds().front();
        // A full page of scores.
        for (int i = 1; i <= 12; ++i) service.reportScore(100 * i, board, [](bool) {});
        step(5);
        service.pushPage({engine::GamePage::Kind::Leaderboard, board, "MainSceneZorarured"});
    }
    // Each frame stands for a sixtieth of a second, so 200 frames let about 3.3 seconds pass
    // without any real waiting.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) app->tree().runFrame(1.0 / 60);
    }
    void open(WindowSize size) {
        // The size is set before loading, so the screen is built for this shape from the start.
        app->tree().setScreenSize(size.width, size.height);
        app->tree().loadScreenNow(GetParam().screen);
        step(200);  // past the coins' flight
    }
    // The pictures, panels and buttons the screen shows, and its title.
    std::vector<const Node*> apart() const {
        std::vector<const Node*> out;
        // The case's top node must exist in the loaded screen, as the loop uses it unchecked. Only
        // its direct children are looked at; parts nested inside a panel may lie on that panel.
        const Node* top = app->tree().findByName(GetParam().top);
        for (const Node* n : top->children()) {
            // The background lies under everything and would overlap every other part; hidden
            // nodes take up no visible room.
            if (!n->activeInHierarchy() || n->name() == "Background") continue;
            const auto* image = n->getComponent<engine::ui::Image>();
            // The title is named explicitly because it would count even without an enabled
            // picture.
            if ((image && image->enabled()) || n->name() == "TextTitle") out.push_back(n);
        }
        return out;
    }

    std::unique_ptr<AppContext> app = AppContext::headless(3);
};

TEST_P(ScreenInBothLayouts, ShowsEverythingInsideTheWindowWithoutOverlap) {
    open(GetParam().wide ? kWide : kTall);
    ASSERT_EQ(app->tree().activeScreen(), GetParam().screen);
    EXPECT_EQ(app->tree().camera().layout(),
              GetParam().wide ? Layout::Landscape : Layout::Portrait);
    EXPECT_EQ(cards::test::outsideTheWindow(app->tree()), "");
    EXPECT_EQ(cards::test::overlapping(apart()), "");
}

TEST_P(ScreenInBothLayouts, IsLaidAgainWhenTheWindowTurns) {
    // Opened in the opposite shape: a wide case starts tall and is then given the wide size.
    open(GetParam().wide ? kTall : kWide);
    app->tree().setScreenSize(GetParam().wide ? kWide.width : kTall.width,
                              GetParam().wide ? kWide.height : kTall.height);
    // A single frame has to be enough for the new layout.
    step(1);
    EXPECT_EQ(app->tree().activeScreen(), GetParam().screen) << "nothing rebuilt or left";
    EXPECT_EQ(cards::test::outsideTheWindow(app->tree()), "");
    EXPECT_EQ(cards::test::overlapping(apart()), "");
}

// Nine screens in two shapes make 18 cases. The top node given must match the screen; the three
// statistics screens share one name.
std::vector<ScreenCase> cases() {
    std::vector<ScreenCase> out;
    for (bool wide : {false, true}) {
        out.push_back({"FinishGameSceneZorarured", "CanvasFinish", wide});
        out.push_back({"FinishGameSceneSpider", "CanvasFinish", wide});
        out.push_back({"FinishGameSceneFreeCell", "CanvasFinish", wide});
        out.push_back({"GameServiceLeaderboards", "LeaderboardsPage", wide});
        out.push_back({"GameServiceLeaderboard", "LeaderboardPage", wide});
        out.push_back({"GameServiceAchievements", "AchievementsPage", wide});
        for (const char* stats : {"StatisticsKlondike", "StatisticsSpider", "StatisticsFreeCell"})
            out.push_back({stats, "CanvasStatistics", wide});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenInBothLayouts, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                             // Test names must be unique, and the ending keeps a screen's two
                             // cases apart, as in StatisticsSpider_Tall and StatisticsSpider_Wide.
                             return std::string(info.param.screen) +
                                    (info.param.wide ? "_Wide" : "_Tall");
                         });

}  // namespace
}  // namespace tools::test
