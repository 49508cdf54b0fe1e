// A one-suit game played from the main menu to the finish screen through script commands, and
// the script it makes replayed by the program: the suits leave, the game is won, its result
// stored and its ten coins credited.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/games/spider/OneSuitPlayer.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace spider::test {
namespace {

// A deal the player wins; SPIDER_WIN_SEED tries another.
std::uint32_t winSeed() {
    const char* env = std::getenv("SPIDER_WIN_SEED");
    return env ? static_cast<std::uint32_t>(std::atoi(env)) : 1u;
}

TEST(SpiderOneSuitWin, APlayerOfTapsWinsAndTheGameIsRecorded) {
    auto app = tools::AppContext::headless(winSeed());
    app->tree().camera().setScreenSize(1080, 1920);
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    OneSuitPlayer player(*app, screen);
    player.open();
    ASSERT_TRUE(player.play()) << "seed " << winSeed() << " after " << player.script().size()
                               << " lines";
    auto& prefs = app->prefs();
    EXPECT_EQ(GamePrefSpider::getWinMatches(prefs, GamePrefSpider::PALS_1), 1);
    EXPECT_EQ(GamePrefSpider::getMaxPoints(prefs, GamePrefSpider::PALS_1),
              GamePrefSpider::getPoints(prefs));
    EXPECT_GT(GamePrefSpider::getPoints(prefs), 800) << "eight suits of 100 and the turns";
    if (const char* out = std::getenv("SPIDER_WIN_SCRIPT")) {
        std::ofstream file(out);
        for (const std::string& line : player.script()) file << line << "\n";
    }
}

TEST(SpiderOneSuitWin, TheWinningScriptReplaysToTheEnd) {
    auto app = tools::AppContext::headless(1);  // as --seed 1
    app->tree().camera().setScreenSize(1080, 1920);
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    std::ifstream script(std::string(TEST_FIXTURES_DIR) + "/spider/one_suit_win.txt");
    ASSERT_TRUE(script) << "the script is missing";
    std::ostringstream out, err;
    ASSERT_EQ(tools::ScriptRunner(*app, screen, out, err).run(script, "one_suit_win.txt"), 0)
        << err.str();
    EXPECT_EQ(GamePrefSpider::getWinMatches(app->prefs(), GamePrefSpider::PALS_1), 1);
    EXPECT_EQ(GamePrefSpider::getPoints(app->prefs()), 1060);
    EXPECT_EQ(GamePrefSpider::getTime(app->prefs()), "00:51");
    EXPECT_EQ(app->prefs().getInt("game_coins", 0), 270) << "ten more than before the game";
}

}  // namespace
}  // namespace spider::test
