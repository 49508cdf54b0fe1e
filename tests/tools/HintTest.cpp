// The hint button and the H key on each table: the first move of the line `solve` prints is lit,
// then goes out; a table that can no longer be won says so.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/ui/Image.h"
#include "games/cards/HintLight.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace {

class Hint : public ::testing::Test {
  protected:
    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(3);
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};

    Hint() { app->tree().setScreenSize(1080, 1920); }

    std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, "hint"), 0) << err.str();
        return out.str();
    }
    bool lit(const std::string& name) {
        const engine::Node* n = app->tree().findByName(name);
        const auto* image = n ? n->getComponent<engine::ui::Image>() : nullptr;
        return image && image->stateTint() == cards::HintGlow::kLight;
    }
};

struct Case {
    const char* open;
    const char* number;
};

TEST_F(Hint, LightsTheFirstMoveOfTheWinningLineForAFewSeconds) {
    const Case cases[] = {{"load GameSceneFreeCell\nwait 4\n", "617"},
                          {"load MainSceneZorarured\nwait 3\ntap ButtonMode2\nwait 6\n", "5"}};
    for (const Case& c : cases) {
        const std::string line =
            run(std::string(c.open) + "deal " + c.number + "\nwait 8\nsolve\n");
        std::istringstream lines(line);
        std::string verdict, first;
        std::getline(lines, verdict);
        std::getline(lines, first);
        ASSERT_EQ(verdict.rfind("# solve: won", 0), 0u) << verdict;
        // "tap Card12#2" or "drag Card12#2 Card13#4": the card taken is the second word.
        std::istringstream words(first);
        std::string verb, card;
        words >> verb >> card;
        if (card.rfind("Card", 0) != 0) continue;  // a tap of the stock
        // The button and the H key light the same move.
        for (const std::string press : {"tap ButtonHint", "key h"}) {
            EXPECT_FALSE(lit(card)) << press;
            run(press + "\nwait 0.1\n");
            EXPECT_TRUE(lit(card)) << card << " after " << press;
            run("wait 3.5\n");
            EXPECT_FALSE(lit(card)) << card << " still lit after " << press;
        }
    }
}

TEST_F(Hint, SaysWhenTheTableCanNoLongerBeWon) {
    run("set-int sonido 1\nload GameSceneFreeCell\nwait 4\ndeal 11982\nwait 6\ntap ButtonHint\n"
        "wait 0.2\n");
    const std::string dumped = run("dump\n");
    EXPECT_NE(dumped.find("This table can no longer be won."), std::string::npos);
    const std::string spoken = run("spoken\n");
    EXPECT_NE(spoken.find("This table can no longer be won."), std::string::npos) << spoken;
}

}  // namespace
