// The advertising commands of a scripted run: the pacing and the coins of a script, and the
// lines a script may get wrong.
#include "tools/AdsCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/Logs.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace tools {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// Feeds script text to a ScriptRunner over a headless program and reads back the exit code, the
// error text and the printed lines as JSON. Time passes through the script's own wait commands, so
// pacing of two minutes is checked without waiting for it. The program lives as long as one test,
// and the parameterised class below reuses the same fixture for lines that must fail.
class AdsCommandsTest : public ::testing::Test {
  protected:
    ~AdsCommandsTest() override {
        program.reset();
        // Set after the program is gone, so nothing done while it is destroyed can change this
        // shared flag again before the next test.
        app::Logs::isDebug = true;
    }

    // Runs a script; the output's lines as JSON.
    int run(const std::string& script, std::vector<Json>* lines = nullptr) {
        // Both streams are emptied, so each run is judged by its own output.
        out.str("");
        err.str("");
        std::istringstream in(script);
        ScriptRunner runner(*program, screen, out, err);
        const int code = runner.run(in, "ads.txt");
        if (lines) {
            std::istringstream printed(out.str());
            // Json::parse throws on text that is not JSON, so a stray print fails the test.
            for (std::string l; std::getline(printed, l);) lines->push_back(Json::parse(l));
        }
        return code;
    }

    // The clock starts at a fixed moment, so the results do not depend on the day the tests run.
    std::unique_ptr<AppContext> program = AppContext::headless(
        3, nullptr,
        std::chrono::sys_days{std::chrono::December / 24 / 2026} + std::chrono::hours(10));
    // Must stay below program, because members are built in order and this one reads it.
    engine::HeadlessScreen screen{506, 900, program->pictures(), program->text()};
    std::ostringstream out, err;
};

TEST_F(AdsCommandsTest, AScriptShowsThePacingAndTheCoins) {
    std::vector<Json> printed;
    ASSERT_EQ(run("ads-set default ready\n"
                  "ads-set rewardedVideo ready\n"
                  "ads-set smallBanner ready\n"
                  "load MainSceneZorarured\n"  // where the app starts
                  "wait 1\n"
                  "load GameSceneZorarured\n"
                  "wait 4\n"
                  "ads-show interstitial\n"
                  "wait 119\n"
                  "ads-show interstitial\n"
                  "ads\n"
                  "wait 2\n"
                  "ads-show interstitial\n"
                  "ads-show once\n"
                  "ads\n"
                  "prefs\n"
                  "ads-show rewarded\n"
                  "ads\n"
                  "prefs\n",
                  &printed),
              0)
        << err.str();
    // The printing commands are ads, ads, prefs, ads, prefs, in that order. Another one in the
    // script would shift the indices below.
    ASSERT_EQ(printed.size(), 5u);
    EXPECT_EQ(printed[0].at("interstitials"), 1) << "119 s after a video-network one";
    EXPECT_EQ(printed[0].at("banners"), Json::array({"video"}));
    // The interstitial and the once request before this line add one to the count between them.
    EXPECT_EQ(printed[1].at("interstitials"), 2) << "121 s after";
    EXPECT_EQ(printed[1].at("requested").at("default"), 2);
    EXPECT_EQ(printed[3].at("rewarded").at("finished"), 1);
    // The balance before the video is the base, so the starting amount does not matter; one
    // finished video adds 10.
    const int before = printed[2].at("game_coins").at("value");
    EXPECT_EQ(printed[4].at("game_coins").at("value"), before + 10);
}

TEST_F(AdsCommandsTest, SkippedAndFailedVideosPayNothing) {
    std::vector<Json> printed;
    ASSERT_EQ(run("load MainSceneZorarured\n"
                  "wait 4\n"
                  "prefs\n"
                  "ads-set rewardedVideo skip\n"
                  "ads-show rewarded\n"
                  "ads-set rewardedVideo fail\n"
                  "ads-show rewarded\n"
                  "ads-set rewardedVideo never\n"
                  "ads-show rewarded\n"
                  "ads\n"
                  "prefs\n",
                  &printed),
              0)
        << err.str();
    ASSERT_EQ(printed.size(), 3u);
    // Three tries give two outcomes: the placement set to never shows up in none of the three
    // counters.
    EXPECT_EQ(printed[1].at("rewarded"), Json::parse(R"({"finished":0,"skipped":1,"failed":1})"));
    EXPECT_EQ(printed[1].at("requested").at("rewardedVideo"), 2) << "never ready: never asked";
    EXPECT_EQ(printed[2].at("game_coins"), printed[0].at("game_coins"));
}

// A line a script may get wrong, and what the error says.
struct BadLine {
    // Becomes part of the test's name, so it must be unique and hold letters, digits or
    // underscores.
    const char* name;
    const char* line;
    const char* says;
};
// googletest finds this by argument lookup and prints the short name when a case fails.
void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.name;
}

class AdsCommandErrors : public AdsCommandsTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(AdsCommandErrors, StopTheRunNamingTheLine) {
    EXPECT_EQ(run(std::string("ads\n") + GetParam().line + "\n"), 2);
    EXPECT_THAT(err.str(), HasSubstr(std::string("ads.txt:2: ") + GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsCommandErrors,
    ::testing::Values(BadLine{"UnknownPlacement", "ads-set banner ready", "unknown placement"},
                      BadLine{"UnknownState", "ads-set default maybe", "unknown state"},
                      BadLine{"MissingState", "ads-set default", "expected \"ads-set"},
                      BadLine{"UnknownRequest", "ads-show video", "unknown request"},
                      BadLine{"ExtraWord", "ads now", "expected \"ads\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tools
