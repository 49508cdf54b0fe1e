// The line `solve` prints, played through the real Spider screen: after each move the table on
// screen is the one the solver's rules make, down to the finish screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/SpiderOnScreen.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace {

// One program lasts for the whole test, and each run() continues the game where the last one left
// it. That makes it possible to play a single move and then inspect the table.
class SolveReplay : public ::testing::Test {
  protected:
    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(3);
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};

    SolveReplay() { app->tree().setScreenSize(1080, 1920); }

    // A failing script is reported here with its error text, but the test goes on.
    std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, "replay"), 0) << err.str();
        return out.str();
    }
    // Null when there is no such node or it lacks the component, so callers check it before use.
    spider::CanvasGameSpider* game() {
        engine::Node* n = app->tree().findByName("CanvasGame");
        return n ? n->getComponent<spider::CanvasGameSpider>() : nullptr;
    }
};

TEST_F(SolveReplay, SpiderTableFollowsTheSolversRulesMoveByMove) {
    run("load MainSceneSpider\nwait 1\ntap ButtonMode0\nwait 8\ndeal 6\nwait 8\n");
    ASSERT_NE(game(), nullptr);
    // `t` is the model: read from the screen once, then changed by applyMove alone. Reading it
    // again after a move would compare the screen with itself.
    spider::STable t = spider::readTable(*game());
    const auto r = spider::solveOnScreen(*game());
    ASSERT_EQ(r.verdict, cards::Verdict::Won);
    const auto lines = spider::scriptLines(*game(), t, r.line);
    // Each move is one line and its wait.
    std::size_t at = 0;
    for (std::size_t k = 0; k < r.line.size(); ++k) {
        // `at` runs on through the printed lines, two for each move; at() throws if the solver
        // printed too few.
        std::string step = lines.at(at++) + "\n";
        step += lines.at(at++) + "\n";
        run(step);
        spider::applyMove(t, r.line[k]);
        ASSERT_EQ(spider::readTable(*game()).piles, t.piles) << "after move " << k << ": " << step;
    }
    std::string rest;
    // Plays the lines left after the last move, then waits for the finish screen.
    for (; at < lines.size(); ++at) rest += lines[at] + "\n";
    run(rest + "wait 2\n");
    EXPECT_NE(app->tree().findByName("CanvasFinish"), nullptr) << "no finish screen";
}

}  // namespace
