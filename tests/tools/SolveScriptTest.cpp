// The script commands `deal N` and `solve` on each table: the answer printed, and the printed
// line replayed through the real screen in a fresh run to the finish screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "tests/app/LogLines.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace {

struct Ran {
    int status;
    std::string out, err;
};

Ran run(const std::string& script) {
    auto app = tools::AppContext::headless(3);
    app->tree().setScreenSize(1080, 1920);
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = tools::ScriptRunner(*app, screen, out, err).run(in, "solve");
    return {status, out.str(), err.str()};
}

struct Case {
    const char* name;
    const char* open;  // from the start to the table, in the mode
    const char* number;
    const char* verdict;  // the first line `solve` prints begins with this
    const char* finish;   // the finish screen's table node
};

class SolveScript : public ::testing::TestWithParam<Case> {};

TEST_P(SolveScript, PrintsTheAnswerAndALineThatWinsThroughTheScreen) {
    const Case& c = GetParam();
    const std::string dealt = std::string(c.open) + "deal " + c.number + "\nwait 6\n";
    const Ran solved = run(dealt + "solve\n");
    ASSERT_EQ(solved.status, 0) << solved.err;
    ASSERT_EQ(solved.out.rfind(c.verdict, 0), 0u) << solved.out.substr(0, 200);
    if (std::string(c.verdict) != "# solve: won") return;
    app::test::LogLines log;
    const Ran replayed = run(dealt + solved.out + "wait 2\nexpect " + c.finish + " active true\n");
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    // The win asks whether an advertisement is due (a menu may have switched the log off);
    // nothing else is said.
    EXPECT_THAT(log.lines(), ::testing::Each(::testing::StartsWith("Sha de mostrar anunci: ")));
}

const char* kFreeCell = "load GameSceneFreeCell\nwait 4\n";
const char* kKlondikePoker1 = "load MainSceneZorarured\nwait 3\ntap ButtonMode2\nwait 6\n";
const char* kKlondikeSpanish3 = "load MainSceneZorarured\nwait 3\ntap ButtonMode1\nwait 6\n";

INSTANTIATE_TEST_SUITE_P(
    Tables, SolveScript,
    ::testing::Values(
        Case{"FreeCellClassic617", kFreeCell, "617", "# solve: won", "CanvasFinish"},
        Case{"FreeCellClassic11982", kFreeCell, "11982", "# solve: lost", ""},
        Case{"KlondikePoker1Deal5", kKlondikePoker1, "5", "# solve: won", "CanvasFinish"},
        Case{"KlondikeSpanish3Deal2", kKlondikeSpanish3, "2", "# solve: won", "CanvasFinish"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveScriptErrors, AreReportedWithTheLine) {
    struct Bad {
        const char* script;
        const char* error;
    };
    const Bad cases[] = {
        {"solve\n", "solve: no card table on the screen"},
        {"load GameSceneFreeCell\nwait 4\ndeal 0\n", "deal wants a number from 1 to 999999999"},
        {"load GameSceneFreeCell\nwait 4\ndeal x7\n", "deal wants a number"},
        {"load GameSceneFreeCell\nwait 4\ndeal\n", "expected \"deal N\""},
        {"load GameSceneFreeCell\nsolve\n", "solve: the table is not in play"},
    };
    for (const Bad& b : cases) {
        const Ran r = run(b.script);
        EXPECT_NE(r.status, 0) << b.script;
        EXPECT_NE(r.err.find(b.error), std::string::npos) << b.script << r.err;
    }
}

}  // namespace
