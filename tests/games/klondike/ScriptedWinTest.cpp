// A whole game won by a script: from the main menu, the deal of a fixed seed, the player's taps,
// the finish button, the automatic finish, the end of the game and the finish screen.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessScreen.h"
#include "games/klondike/GamePref.h"
#include "tests/games/klondike/GreedyPlay.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace klondike::test {
namespace {

// Ties the script to its deal: the greedy game and the headless app both take this seed, so
// changing it calls for a new script as well.
constexpr std::uint32_t kSeed = 61;
const std::string kScript = TEST_FIXTURES_DIR "/klondike/win-mode3-seed61.script";

// A script that cannot be opened gives an empty list, and the search for "wait 6" then fails the
// test.
std::vector<std::string> scriptLines() {
    std::ifstream in(kScript);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(KlondikeScriptedWin, TheGreedyPlayerStillFindsTheScriptsMoves) {
    KlondikeTable table;
    table.deal(false, true, kSeed);
    const auto moves = playUntilFinish(table);
    ASSERT_TRUE(moves) << "the greedy player no longer wins seed " << kSeed;
    const auto lines = scriptLines();
    // The moves are expected straight after the first "wait 6"; what stands before it and after
    // the moves is not compared.
    const auto first = std::find(lines.begin(), lines.end(), "wait 6");
    ASSERT_NE(first, lines.end());
    // The distance counts the "wait 6" line itself, hence the one extra: 50 moves need 51 lines
    // from there on, or the range taken below would run past the end.
    ASSERT_GE(static_cast<std::size_t>(lines.end() - first), moves->size() + 1);
    EXPECT_EQ(std::vector<std::string>(first + 1, first + 1 + static_cast<long>(moves->size())),
              *moves);
}

TEST(KlondikeScriptedWin, FromTheMenuToTheNextDealWithTheResultCoinsAndReports) {
    auto app = tools::AppContext::headless(kSeed);
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    std::ifstream in(kScript);
    std::ostringstream out, err;
    ASSERT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, kScript), 0) << err.str();
    EXPECT_EQ(GamePref::getWinMatches(app->prefs(), GamePref::POCKER_3), 1);
    EXPECT_GT(GamePref::getPoints(app->prefs()), 0);
    EXPECT_EQ(GamePref::getMaxPoints(app->prefs(), GamePref::POCKER_3),
              GamePref::getPoints(app->prefs()));
    EXPECT_NE(GamePref::getTime(app->prefs()), "00:00");
    EXPECT_EQ(GamePref::getGameMode(app->prefs()), GamePref::POCKER_3) << "the next game's mode";

    // The store as the finish screen opened and just after it was left; then the service.
    std::istringstream lines(out.str());
    // The script's output is read by position, one JSON document a line, so a print added to the
    // script or moved in it shifts what lands in each string.
    std::string opened, left, service;
    std::getline(lines, opened);
    std::getline(lines, left);
    std::getline(lines, service);
    auto coins = [](const std::string& prefs) {
        return nlohmann::json::parse(prefs).at("game_coins").at("value").get<int>();
    };
    // Compared as a difference, so the coins the store began with do not matter.
    EXPECT_EQ(coins(left) - coins(opened), 10);

    const auto state = nlohmann::json::parse(service);
    EXPECT_EQ(state.at("signedIn"), true);
    std::vector<std::string> calls;
    // A call without an id gets an empty one, which leaves the space at the end of "signIn:ok ".
    for (const auto& c : state.at("calls"))
        calls.push_back(c.at("call").get<std::string>() + " " + c.value("id", ""));
    EXPECT_EQ(calls, (std::vector<std::string>{"signIn:ok ", "reportScore EXAMPLE_LB_04",
                                               "increment EXAMPLE_ACH_12",
                                               "reportProgress EXAMPLE_ACH_04"}));
    // Entry 1 is the score report, by the order checked above.
    EXPECT_EQ(state.at("calls")[1].at("value"), GamePref::getPoints(app->prefs()));
    EXPECT_EQ(state.at("achievements"),
              nlohmann::json::parse(R"({"EXAMPLE_ACH_04":{"steps":1,"unlocked":true},
                                        "EXAMPLE_ACH_12":{"steps":1,"unlocked":false}})"));
}

}  // namespace
}  // namespace klondike::test
