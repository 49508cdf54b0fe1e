// The game service's script commands: what sign-ins answer, the player's name, and the state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/clock/WallClock.h"
#include "engine/gameservice/ScriptedGameService.h"
#include "services/PlayGames.h"
#include "tests/app/LogLines.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace tools {
namespace {

using Json = nlohmann::json;

// Keeps one headless program per test and runs each script over it with a new ScriptRunner. The
// sign-in answer, the recorded calls and the preferences therefore last from one run to the next,
// and a test can call the game's own code between two scripts.
class ServiceCommands : public ::testing::Test {
  protected:
    // Empties both streams first, so they hold the last script's output. The script is called "s",
    // which is why the errors below begin with "s:1: ".
    int run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        return ScriptRunner(*app, screen, out, err).run(in, "s");
    }

    std::unique_ptr<AppContext> app = AppContext::headless(1);
    // Uses the program's pictures and text, so it must be declared after `app`, which is then
    // destroyed after it.
    engine::HeadlessScreen screen{540, 960, app->pictures(), app->text()};
    std::ostringstream out, err;
};

TEST_F(ServiceCommands, SignInsAnswerAsSetAndServicePrintsTheCallsInOrder) {
    // The answer is set before the sign-in that should get it.
    ASSERT_EQ(run("service-set signin cancel\n"), 0) << err.str();
    {
        app::test::LogLines log;
        services::PlayGames::InicioSesionGooglePlayStatic(app->tree());
        // The wait gives the sign-in time to be answered before `service` prints the state. The
        // next answer is set last, so it does not affect that report.
        ASSERT_EQ(run("wait 0.1\nservice\nservice-set signin ok\n"), 0) << err.str();
        EXPECT_THAT(log.lines(), ::testing::Contains("game service: sign-in failed or cancelled"));
    }
    EXPECT_EQ(Json::parse(out.str()),
              Json::parse(R"({"signedIn":false,"calls":[{"call":"signIn:cancel","signedIn":false}],
                              "achievements":{}})"));

    services::PlayGames::InicioSesionGooglePlayStatic(app->tree());
    // With this mode stored, the score is expected under EXAMPLE_LB_04 below.
    app->prefs().setInt("game_mode", 3);
    services::PlayGames::reportScore(app->tree(), 640);
    services::PlayGames::unlockArchievementIncrementBy1(app->tree());
    services::PlayGames::unlockArchievementsFinish(app->tree());
    ASSERT_EQ(run("wait 0.1\nservice\n"), 0) << err.str();
    const Json state = Json::parse(out.str());
    EXPECT_EQ(state.at("signedIn"), true);
    // Calls add up over the whole test: the cancelled sign-in, the second sign-in, the score, the
    // increment and the progress. The score is therefore at index 2.
    ASSERT_EQ(state.at("calls").size(), 5u);
    EXPECT_EQ(state.at("calls")[2],
              Json::parse(R"({"call":"reportScore","id":"EXAMPLE_LB_04","value":640,
                              "signedIn":true})"));
    EXPECT_EQ(state.at("calls")[3].at("call"), "increment");
    EXPECT_EQ(state.at("calls")[4].at("call"), "reportProgress");
    // Both achievements have one step, but just one of them is unlocked, so a step count alone
    // does not tell whether an achievement is complete.
    EXPECT_EQ(state.at("achievements"),
              Json::parse(R"({"EXAMPLE_ACH_04":{"steps":1,"unlocked":true},
                              "EXAMPLE_ACH_12":{"steps":1,"unlocked":false}})"));
}

TEST_F(ServiceCommands, TheNameIsTheRestOfTheLine) {
    // The two blanks inside the name must survive, so the line cannot be split into words and
    // joined again.
    ASSERT_EQ(run("service-set name Ada  Lovelace\n"), 0) << err.str();
    EXPECT_EQ(app->gameService().playerName(), "Ada  Lovelace");
}

TEST(WindowGameService, KeepsItsOwnFileBesideThePreferences) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "window-game-service";
    // The folder has a fixed name, so whatever an earlier run left in it is cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::VirtualClock clock(engine::WallClock::TimePoint{});
    {
        // This service lives in its own block and is gone before the second one is made, so the
        // score found later must have come from the file.
        auto service = AppContext::localGameService(dir / "prefs.sqlite", clock);
        service->signIn(nullptr);
        // Delivers the waiting sign-in answer before the score is reported.
        service->deliverPending();
        service->reportScore(77, "EXAMPLE_LB_02", nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "game-service.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite")) << "the store is not touched";
    auto again = AppContext::localGameService(dir / "prefs.sqlite", clock);
    ASSERT_EQ(again->topScores("EXAMPLE_LB_02", 10).size(), 1u);
    std::filesystem::remove_all(dir);
}

// `error` is the whole message after "s:1: ", without the newline.
struct BadLine {
    const char* line;
    const char* error;
};
void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.line;
}

class ServiceCommandErrors : public ServiceCommands,
                             public ::testing::WithParamInterface<BadLine> {};

// A valid `service` line follows the bad one; it would print the state, so empty output proves
// that the run stopped.
TEST_P(ServiceCommandErrors, StopTheRunWithOneLine) {
    EXPECT_EQ(run(std::string(GetParam().line) + "\nservice\n"), 2);
    EXPECT_EQ(err.str(), std::string("s:1: ") + GetParam().error + "\n");
    EXPECT_EQ(out.str(), "");
}

constexpr char kUsage[] =
    "expected \"service-set signin ok|fail|cancel\" or \"service-set name NAME\"";

// No name function is given, so GoogleTest numbers the cases from 0 in the order of this list.
INSTANTIATE_TEST_SUITE_P(Lines, ServiceCommandErrors,
                         ::testing::Values(BadLine{"service-set signin maybe", kUsage},
                                           BadLine{"service-set", kUsage},
                                           BadLine{"service-set signin", kUsage},
                                           BadLine{"service-set name", kUsage},
                                           BadLine{"service now", "expected \"service\""}));

}  // namespace
}  // namespace tools
