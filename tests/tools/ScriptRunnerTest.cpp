// Scripted headless runs: the commands against the demo screen, their errors, and the binary.
#include "tools/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/render/Png.h"
#include "engine/ui/Text.h"
#include "tests/engine/TreeFixture.h"
#include "tools/AppContext.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Json = nlohmann::json;

// A file name under the test temp folder that no other test uses.
fs::path tempPath(const std::string& stem) {
    static std::atomic<int> counter{0};
    return fs::path(::testing::TempDir()) /
           (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScriptRunnerTest : public ::testing::Test {
  protected:
    ScriptRunnerTest() { app.tree().camera().setScreenSize(1080, 1920); }

    int run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        return ScriptRunner(app, screen, out, err).run(in, "test.script");
    }
    std::string textAt(const std::string& path) {
        engine::Node* n = app.tree().findPath(path);
        auto* t = n ? n->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }

    const engine::WallClock::TimePoint start =
        engine::WallClock::TimePoint{} + std::chrono::hours(24 * 365 * 50);
    AppContext app{engine::Prefs::inMemory(), std::make_unique<engine::SilentAudio>(),
                   std::make_unique<engine::VirtualClock>(start), 7};
    engine::HeadlessScreen screen{1080, 1920, app.pictures(), app.text()};
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, TapAndDragReachTheDemoScreenThroughHitTesting) {
    ASSERT_EQ(run("load Demo\n"
                  "tap Button\n"
                  "drag Tile DropTarget\n"),
              0)
        << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(app.tree().activeScreen(), "Demo");
    EXPECT_EQ(textAt("Button/Label"), "Taps: 1");
    EXPECT_NE(app.tree().findPath("DropTarget/Tile"), nullptr);
    EXPECT_EQ(textAt("Drops"), "Drops: 1");

    // The label lies over the button and lets the pointer through to it.
    ASSERT_EQ(run("tap Button/Label\ndump\n"), 0) << err.str();
    const Json d = Json::parse(out.str());
    EXPECT_EQ(d.at("screen"), "Demo");
    bool sawLabel = false, sawTile = false;
    for (const Json& n : d.at("nodes")) {
        if (n.at("path") == "Button/Label") sawLabel = n.at("text") == "Taps: 2";
        if (n.at("path") == "DropTarget/Tile") sawTile = true;
    }
    EXPECT_TRUE(sawLabel);
    EXPECT_TRUE(sawTile);
}

TEST_F(ScriptRunnerTest, CommentsAndBlankLinesAreSkippedAndQuitEndsTheRun) {
    EXPECT_EQ(run("# a comment\n"
                  "\n"
                  "   \n"
                  "load Demo   # loads the demo\n"
                  "quit\n"
                  "no such command\n"),
              0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(app.tree().activeScreen(), "Demo");
}

TEST_F(ScriptRunnerTest, WaitAdvancesGameTimeAndTheWallClockInFrames) {
    ASSERT_EQ(run("load Demo\n"), 0);
    const double before = app.tree().time();
    const auto frames = app.tree().frameCount();
    ASSERT_EQ(run("wait 0.5\n"), 0) << err.str();
    EXPECT_EQ(app.tree().frameCount() - frames, 30u);
    EXPECT_NEAR(app.tree().time() - before, 0.5, 1e-9);
    const double wall = std::chrono::duration<double>(app.clock().now() - start).count();
    EXPECT_NEAR(wall, app.tree().unscaledTime(), 1e-6);
}

TEST_F(ScriptRunnerTest, PreferenceCommandsEditTheStoreAndPrefsPrintsIt) {
    ASSERT_EQ(run("set-int coins 25\n"
                  "set-float volume 0.5\n"
                  "set-string name Ana  Maria \n"
                  "set-string gone x\n"
                  "delete-key gone\n"
                  "prefs\n"),
              0)
        << err.str();
    EXPECT_EQ(app.prefs().getString("name"), "Ana  Maria");
    EXPECT_EQ(out.str().back(), '\n');
    EXPECT_EQ(Json::parse(out.str()), Json::parse(R"({"coins":{"type":"int","value":25},
        "name":{"type":"string","value":"Ana  Maria"},"volume":{"type":"float","value":0.5}})"));
}

TEST_F(ScriptRunnerTest, SoundsCountsWhatPlayed) {
    app.audio().play(engine::Sound{});
    app.audio().play(engine::Sound{});
    ASSERT_EQ(run("sounds\n"), 0);
    EXPECT_EQ(out.str(), "{\"sounds\":2}\n");
}

TEST_F(ScriptRunnerTest, ScreenshotWritesTheDrawnFrameAsPng) {
    const fs::path file = tempPath("shot with space") += ".png";
    ASSERT_EQ(run("load Demo\nscreenshot " + file.string() + "\n"), 0) << err.str();
    auto img = engine::loadPng(file);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->width, 1080);
    EXPECT_EQ(img->height, 1920);
    // The button's picture differs from the felt at a corner: the screen was drawn.
    const auto& cam = app.tree().camera();
    const engine::Vec2 button = cam.worldToScreen(app.tree().findPath("Button")->position());
    EXPECT_NE(img->at(static_cast<int>(button.x), static_cast<int>(button.y)), img->at(5, 5));
    fs::remove(file);
}

TEST_F(ScriptRunnerTest, KeyEscapeIsTheBackKeyForOneFrame) {
    std::vector<std::string> log;
    std::vector<bool> seen;
    app.tree().registerScreen("Keys", [&](engine::SceneTree& t, engine::Node& root) {
        root.createChild("Watcher").addComponent<engine::test::StepProbe>(log, "w").onFrame =
            [&seen, &t](engine::test::StepProbe&) { seen.push_back(t.input().backKeyDown()); };
    });
    ASSERT_EQ(run("load Keys\nwait 0.05\nkey escape\nwait 0.05\n"), 0) << err.str();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 1);
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_TRUE(seen[3]);
    app.tree().loadScreenNow("Demo");  // the watcher goes before `log` and `seen` do
}

struct ErrorCase {
    const char* script;
    int line;
    const char* message;
};

class ScriptErrorTest : public ScriptRunnerTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ScriptErrorTest, BadLineStopsTheRunWithOneLineNamingIt) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(run(std::string(c.script) + "\nset-int after 1\n"), 2);
    const std::string e = err.str();
    EXPECT_THAT(e, StartsWith("test.script:" + std::to_string(c.line) + ": " + c.message));
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1);
    EXPECT_EQ(e.back(), '\n');
    EXPECT_FALSE(app.prefs().hasKey("after"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrorTest,
    ::testing::Values(ErrorCase{"bogus", 1, "unknown command \"bogus\""},
                      ErrorCase{"# first\nload Demo\n\ntap Nowhere", 4, "no node \"Nowhere\""},
                      ErrorCase{"load Demo\ndrag Tile Nowhere", 2, "no node \"Nowhere\""},
                      ErrorCase{"load Demo\ntap Button/Label/Deeper", 2,
                                "no node \"Button/Label/Deeper\""},
                      ErrorCase{"load Nowhere", 1, "no screen \"Nowhere\""},
                      ErrorCase{"wait abc", 1, "malformed number \"abc\""},
                      ErrorCase{"wait -1", 1, "malformed number \"-1\""},
                      ErrorCase{"wait 1e400", 1, "malformed number \"1e400\""},
                      ErrorCase{"wait 0.5s", 1, "malformed number \"0.5s\""},
                      ErrorCase{"set-int k 1.5", 1, "malformed number \"1.5\""},
                      ErrorCase{"set-int k 99999999999", 1, "malformed number \"99999999999\""},
                      ErrorCase{"set-float k nan", 1, "malformed number \"nan\""},
                      ErrorCase{"set-float k inf", 1, "malformed number \"inf\""},
                      ErrorCase{"key space", 1, "unknown key \"space\""},
                      ErrorCase{"tap", 1, "expected \"tap PATH\""},
                      ErrorCase{"drag Tile", 1, "expected \"drag PATH TARGET\""},
                      ErrorCase{"dump now", 1, "expected \"dump\""},
                      ErrorCase{"set-int k", 1, "expected \"set-int KEY V\""},
                      ErrorCase{"screenshot", 1, "expected \"screenshot FILE.png\""},
                      ErrorCase{"screenshot /no/such/folder/x.png", 1, "screenshot failed"}));

// Runs the program with arguments (already quoted for the shell); exit code, stdout, stderr.
struct Outcome {
    int code;
    std::string out, err;
};

Outcome runBinary(const std::string& args) {
    const fs::path out = tempPath("stdout"), err = tempPath("stderr");
    const std::string cmd = std::string("'") + APP_BINARY_PATH + "' " + args + " >'" +
                            out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    Outcome o{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
    fs::remove(out);
    fs::remove(err);
    return o;
}

TEST(ProgramTest, HelpVersionAndBadArguments) {
    const Outcome help = runBinary("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("--headless --script FILE"));
    const Outcome version = runBinary("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string(APP_PRODUCT_NAME) + " " + APP_VERSION + "\n");
    const Outcome bad = runBinary("--frobnicate");
    EXPECT_EQ(bad.code, 2);
    EXPECT_THAT(bad.err, HasSubstr("unknown argument \"--frobnicate\""));
    EXPECT_EQ(bad.out, "");
}

TEST(ProgramTest, HeadlessScriptsRunAndFailWithExitCodeTwo) {
    const fs::path good = tempPath("good.script"), bad = tempPath("bad.script");
    std::ofstream(good) << "load Demo\ntap Button\ndump\n";
    std::ofstream(bad) << "load Demo\ntap Nowhere\ndump\n";

    const Outcome ok = runBinary("--headless --seed 3 --script '" + good.string() + "'");
    EXPECT_EQ(ok.code, 0) << ok.err;
    const Json d = Json::parse(ok.out);
    EXPECT_EQ(d.at("screen"), "Demo");

    const Outcome failed = runBinary("--headless --script '" + bad.string() + "'");
    EXPECT_EQ(failed.code, 2);
    EXPECT_EQ(failed.err, bad.string() + ":2: no node \"Nowhere\"\n");
    EXPECT_EQ(failed.out, "");
    fs::remove(good);
    fs::remove(bad);
}

}  // namespace
}  // namespace tools
