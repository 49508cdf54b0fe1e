// Scripted headless runs: the commands against the demo screen, their errors, and the binary.
#include "tools/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/InputHandlers.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/render/Png.h"
#include "engine/ui/Image.h"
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
    // The process id keeps apart test programs that run at the same moment, and the counter keeps
    // apart calls within one of them, so asking twice for "stdout" gives names that differ in
    // their last number. It is atomic, so calls from several threads also get different numbers.
    static std::atomic<int> counter{0};
    return fs::path(::testing::TempDir()) /
           (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Binary mode keeps the bytes as they were written. A file that cannot be opened gives an empty
// string, not an error, so a caller sees a missing file as empty output.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A card that notes taps and drags of its own node in a shared log.
class Tally : public engine::ComponentOf<Tally>,
              public engine::TapHandler,
              public engine::DragHandler {
  public:
    // Keeps a pointer to the caller's log, so the log must outlive the component. The fixture
    // ensures this by declaring `events` before the program that owns the tree.
    explicit Tally(std::vector<std::string>& log) : log_(&log) {}
    bool blocksPointer() const override { return true; }
    // Logs the bare node name, not its path, so a card nested three deep still reads "tap
    // Card03#1".
    void onTap(const engine::PointerEvent&) override { log_->push_back("tap " + node().name()); }
    void onBeginDrag(const engine::PointerEvent&) override {
        log_->push_back("drag " + node().name());
    }
    // Moves and the end of a drag leave no entry, so one drag adds one "drag" line however many
    // steps it takes. The card is not moved either, which lets a test drag from the same pile
    // twice.
    void onDrag(const engine::PointerEvent&) override {}
    void onEndDrag(const engine::PointerEvent&) override {}

  private:
    std::vector<std::string>* log_;
};

// A drop zone that notes what lands on it.
class Bin : public engine::ComponentOf<Bin>, public engine::DropHandler {
  public:
    explicit Bin(std::vector<std::string>& log) : log_(&log) {}
    void onDrop(const engine::PointerEvent& e) override {
        // Names the dragged node first and this zone second, as in "drop Card01#1 on Bin"; "?"
        // stands in when the event carries no dragged node.
        log_->push_back("drop " + (e.dragged ? e.dragged->name() : "?") + " on " + node().name());
    }

  private:
    std::vector<std::string>* log_;
};

// Holds one headless program for a whole test. Each call to run() makes a new ScriptRunner over
// that same program, so the loaded screen, preferences and clock carry over from one call to the
// next, while the captured output does not.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    // The camera gets the same 1080 by 1920 as the headless screen below, so that points worked
    // out by the camera match the pixels drawn. "Chain" is registered here and built when a script
    // loads it; the builder captures the fixture, which owns the program and so lives longer than
    // its tree.
    ScriptRunnerTest() {
        app.tree().camera().setScreenSize(1080, 1920);
        app.tree().registerScreen(
            "Chain", [this](engine::SceneTree&, engine::Node& root) { buildChain(root); });
    }

    // A pile of three cards named as the games name them, each the child of the one below
    // and 0.7 lower; drop zones, one under a lid; a card under another; a hidden and a far
    // card; a numeric text.
    void buildChain(engine::Node& root) {
        // Makes one card-sized node with a picture and returns its address, so that the caller can
        // hang a component or a further card on it. The nodes all share one size, so two at the
        // same place cover each other exactly.
        auto node = [](engine::Node& parent, const std::string& name, engine::Vec2 at) {
            engine::Node& n = parent.createChild(name);
            n.setPosition({at.x, at.y, 0});
            n.setSize({2.9f, 4.1f});
            n.addComponent<engine::ui::Image>("back");
            return &n;
        };
        engine::Node* below = node(root, "Pile", {0, 0});
        for (int i = 1; i <= 3; ++i) {
            // Positions count from the world's origin, not from the parent card, so the offset
            // grows with i: 0, -0.7, -1.4. The last is the world position the expect test reads
            // for Card03#1.
            const float y = -0.7f * static_cast<float>(i - 1);
            below = node(*below, "Card0" + std::to_string(i) + "#1", {0, y});
            below->addComponent<Tally>(events);
        }
        // Bin lies in the open. Buried has Lid at the same place and size, created after it and
        // without a drop handler, so a drop logged on Buried shows that the release got past the
        // cover.
        node(root, "Bin", {6, 0})->addComponent<Bin>(events);
        node(root, "Buried", {-6, 0})->addComponent<Bin>(events);
        node(root, "Lid", {-6, 0});
        // Over matches Under in place and size, so no strip of Under is left to press. A tap on it
        // has to fail as wholly covered, unlike one on the pile's lower cards.
        node(root, "Under", {0, 10})->addComponent<Tally>(events);
        node(root, "Over", {0, 10});
        // Has a tap handler like the others, so the refusal to tap it comes from its being
        // inactive and not from a lack of anything to receive the tap.
        engine::Node* hidden = node(root, "Hidden", {6, 10});
        hidden->addComponent<Tally>(events);
        hidden->setActive(false);
        // At x = 40 the card lies outside what the camera shows, which gives the off-the-screen
        // error.
        node(root, "Far", {40, 0})->addComponent<Tally>(events);
        // A text that also reads as a number, to check that both `42` and `"42"` match it in an
        // expectation.
        root.createChild("Score").addComponent<engine::ui::Text>("42");
    }

    // Returns the runner's status: 0 when the script ran through or quit, 2 when a line failed.
    // Both streams are emptied first, so `out` and `err` hold the last run alone, and the line
    // numbers in errors start again at 1 on each call.
    int run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        return ScriptRunner(app, screen, out, err).run(in, "test.script");
    }
    // Gives a message naming the path when the node or its text is missing, so a failed comparison
    // shows what was looked for and nothing is read through a null pointer.
    std::string textAt(const std::string& path) {
        engine::Node* n = app.tree().findPath(path);
        auto* t = n ? n->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }

    std::vector<std::string> events;  // outlives the screen's components
    // A fixed start, 50 years of 365 days after the clock's epoch. Tests subtract it from the
    // program's clock to get the time that has passed, whatever the real date is.
    const engine::WallClock::TimePoint start =
        engine::WallClock::TimePoint{} + std::chrono::hours(24 * 365 * 50);
    // Members are built in this order and destroyed in reverse: the program needs `start`, `app`
    // refers to the program, and the screen borrows the program's pictures and text. Moving one
    // above what it uses would read an unbuilt object.
    std::unique_ptr<AppContext> program = AppContext::headless(7, nullptr, start);
    AppContext& app = *program;
    engine::HeadlessScreen screen{1080, 1920, app.pictures(), app.text()};
    std::ostringstream out, err;
};

// The second run goes on from the first on the same screen, so the tap on the label brings the
// count from 1 to 2. The tile's new path under DropTarget shows that the drop changed its parent,
// not just its position.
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
    // Parses the whole output as one document, so the test would also fail if `tap` printed
    // something before the dump.
    const Json d = Json::parse(out.str());
    EXPECT_EQ(d.at("screen"), "Demo");
    bool sawLabel = false, sawTile = false;
    for (const Json& n : d.at("nodes")) {
        // The text is compared as well as the path, so the flag stays false both when the label is
        // missing and when its count is wrong.
        if (n.at("path") == "Button/Label") sawLabel = n.at("text") == "Taps: 2";
        if (n.at("path") == "DropTarget/Tile") sawTile = true;
    }
    EXPECT_TRUE(sawLabel);
    EXPECT_TRUE(sawTile);
}

// The last line would end the run with status 2 if it were read, so a status of 0 proves that
// `quit` stopped the reading there.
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

// A # opens a comment at the start of a line or after a blank or tab. Inside a word it belongs to
// the name, so "Card01#1" stays whole while " # a comment" is cut off.
TEST_F(ScriptRunnerTest, HashInsideANameIsPartOfIt) {
    ASSERT_EQ(run("load Chain\n"
                  "tap Card01#1\n"
                  "tap Pile/Card01#1/Card02#1 # a comment after blank space\n"
                  "tap Card03#1\t#and after a tab\n"),
              0)
        << err.str();
    EXPECT_THAT(events, ::testing::ElementsAre("tap Card01#1", "tap Card02#1", "tap Card03#1"));
}

// Cards are 4.1 high and 0.7 apart, so Card01#1 spans -2.05 to 2.05 and Card02#1 covers it up to
// 1.35. The strip from 1.35 to 2.05 still shows, and the press has to land there to be logged
// under the right name. The last drag logs no drop, since Card03#1 has no drop handler.
TEST_F(ScriptRunnerTest, TapAndDragPressWhereTheNamedCardShows) {
    // The middle of the lower cards lies under the cards on them.
    ASSERT_EQ(run("load Chain\n"
                  "tap Card02#1\n"
                  "tap Card01#1\n"
                  "drag Card01#1 Bin\n"
                  "drag Card02#1 Card03#1\n"),
              0)
        << err.str();
    EXPECT_THAT(events, ::testing::ElementsAre("tap Card02#1", "tap Card01#1", "drag Card01#1",
                                               "drop Card01#1 on Bin", "drag Card02#1"));
}

// The press of a drag needs a visible spot on the dragged node, but the target is held to no such
// rule: Buried lies wholly under Lid and still gets the drop.
TEST_F(ScriptRunnerTest, DragReleasesAtTheCentreOfATargetThatIsCovered) {
    ASSERT_EQ(run("load Chain\ndrag Card03#1 Buried\n"), 0) << err.str();
    EXPECT_THAT(events, ::testing::ElementsAre("drag Card03#1", "drop Card03#1 on Buried"));
}

TEST_F(ScriptRunnerTest, ExpectPassesWhenTheNodeIsAsDumped) {
    // Numbers match within a small tolerance: 0.0004 away from 0 passes here, while the error
    // cases below show 0.002 and 0.01 failing. A field that does not apply to a node reads as
    // null, as `interactable` does for the label.
    ASSERT_EQ(run("load Demo\n"
                  "expect Button name Button\n"
                  "expect Button path \"Button\"\n"
                  "expect Button/Label text Taps: 0\n"
                  "tap Button\n"
                  "expect Button/Label text Taps: 1   # texts may have spaces\n"
                  "expect Button visible true\n"
                  "expect Button interactable true\n"
                  "expect Button/Label interactable null\n"
                  "expect Button world [0.0004, -14.0004, 0]\n"
                  "expect Button size [10, 2.8]\n"
                  "expect Button components [\"Image\", \"Button\"]\n"
                  "load Chain\n"
                  "expect Score text 42\n"
                  "expect Score text \"42\"\n"
                  "expect Hidden active false\n"
                  "expect Card03#1 world [0,-1.4,0]\n"),
              0)
        << err.str();
    // Expectations that hold print nothing, so a script's output stays free for what `dump` and
    // similar commands write.
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptRunnerTest, ADeeplyNestedValueIsAnErrorNotACrash) {
    // Printing it on the mismatch line overflowed the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 100000 levels are far past the limit of 32, so the value is refused before it is compared.
    // The message states the limit and does not repeat the value.
    EXPECT_EQ(run("load Demo\nexpect Button world " + deep + "\n"), 2);
    EXPECT_EQ(err.str(), "test.script:2: VALUE nests deeper than 32 levels\n");
    // 30 levels are within the limit, so this value reaches the comparison and is printed in full
    // on the mismatch line. Demo is still loaded from the run before, so the script needs no
    // `load`.
    const std::string fine = std::string(30, '[') + std::string(30, ']');
    EXPECT_EQ(run("expect Button world " + fine + "\n"), 2);
    EXPECT_THAT(err.str(), HasSubstr("expected " + fine + ", got [0,-14,0]"));
}

TEST_F(ScriptRunnerTest, AnUnreadableScriptIsAnError) {
    // A stream that gives one line, then fails as a disk read would.
    struct Failing : std::streambuf {
        std::string line = "set-int k 1\n";
        bool gave = false;
        int_type underflow() override {
            // The istream catches this exception and sets its bad bit, as its exception mask is
            // the default one. To the reader the lines then just stop, so the runner has to check
            // the stream's state to tell a failed read from the end of the script.
            if (gave) throw std::ios_base::failure("read error");
            gave = true;
            // Hands out the whole line as the read buffer, so underflow is called again once its
            // characters are used up, and that second call fails.
            setg(line.data(), line.data(), line.data() + line.size());
            return traits_type::to_int_type(line[0]);
        }
    } buf;
    std::istream in(&buf);
    EXPECT_EQ(ScriptRunner(app, screen, out, err).run(in, "disk.script"), 2);
    // The message names the script but no line, since the failure belongs to the reading and not
    // to a command. The line read before it has already taken effect, so k is 1.
    EXPECT_EQ(err.str(), "disk.script: cannot read the script\n");
    EXPECT_EQ(app.prefs().getInt("k"), 1);
}

TEST_F(ScriptRunnerTest, WaitAdvancesGameTimeAndTheWallClockInFrames) {
    // Loading is a run of its own, so that the time and frames it may use are not counted in the
    // half second measured below.
    ASSERT_EQ(run("load Demo\n"), 0);
    const double before = app.tree().time();
    const auto frames = app.tree().frameCount();
    ASSERT_EQ(run("wait 0.5\n"), 0) << err.str();
    // Half a second makes 30 frames, so a frame is 1/60 of a second.
    EXPECT_EQ(app.tree().frameCount() - frames, 30u);
    EXPECT_NEAR(app.tree().time() - before, 0.5, 1e-9);
    // Measured from the program's start and not from `before`, so it covers the load as well, and
    // is compared with the tree's total unscaled time.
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
    // The value is the rest of the line: the two blanks inside it stay, the one at its end is
    // dropped.
    EXPECT_EQ(app.prefs().getString("name"), "Ana  Maria");
    EXPECT_EQ(out.str().back(), '\n');
    // Compared as parsed JSON, so spacing and the order of keys do not matter. The deleted key
    // must be absent, since an extra entry would make the objects differ.
    EXPECT_EQ(Json::parse(out.str()), Json::parse(R"({"coins":{"type":"int","value":25},
        "name":{"type":"string","value":"Ana  Maria"},"volume":{"type":"float","value":0.5}})"));
}

TEST_F(ScriptRunnerTest, SoundsCountsWhatPlayed) {
    // Played straight through the audio object, without a script line, to show that the count
    // covers sounds from before the run too.
    app.audio().play(engine::Sound{});
    app.audio().play(engine::Sound{});
    ASSERT_EQ(run("sounds\n"), 0);
    EXPECT_EQ(out.str(), "{\"sounds\":2}\n");
}

TEST_F(ScriptRunnerTest, OpenedListsTheLinksAndSharedTextsInOrderAndOpensNothing) {
    ASSERT_EQ(run("opened\n"), 0);
    // With nothing opened yet both lists are there and empty, so a reader of the report need not
    // check for a missing key.
    EXPECT_EQ(out.str(), "{\"urls\":[],\"shared\":[]}\n");
    ASSERT_EQ(run("load ConfigGameSceneZorarured\ntap ButtonSendBug\ntap ButtonShare\nopened\n"), 0)
        << err.str();
    const auto report = nlohmann::json::parse(out.str());
    // The size is asserted before the first element is read, so an empty list ends the test
    // instead of being indexed.
    ASSERT_EQ(report["urls"].size(), 1u);
    EXPECT_TRUE(report["urls"][0].get<std::string>().starts_with(
        "mailto:support@example.com?subject=Game%20bugs&body="));
    ASSERT_EQ(report["shared"].size(), 1u);
    EXPECT_NE(report["shared"][0].get<std::string>().find("Download it here: https://"),
              std::string::npos);
    // The shared text must also be on the recorded clipboard, exactly as the report gives it.
    EXPECT_EQ(app.recordingLauncher()->clipboard(), report["shared"][0]);
}

TEST_F(ScriptRunnerTest, ScreenshotWritesTheDrawnFrameAsPng) {
    // The name has blanks in it and goes into the script without quotes, which shows that
    // `screenshot` takes the rest of the line as the file name.
    const fs::path file = tempPath("shot with space") += ".png";
    ASSERT_EQ(run("load Demo\nscreenshot " + file.string() + "\n"), 0) << err.str();
    auto img = engine::loadPng(file);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->width, 1080);
    EXPECT_EQ(img->height, 1920);
    // The button's picture differs from the felt at a corner: the screen was drawn.
    const auto& cam = app.tree().camera();
    // Turns the button's world position into pixels with the camera that drew the frame, so the
    // sample stays on the button if its place in the scene changes.
    const engine::Vec2 button = cam.worldToScreen(app.tree().findPath("Button")->position());
    EXPECT_NE(img->at(static_cast<int>(button.x), static_cast<int>(button.y)), img->at(5, 5));
    fs::remove(file);
}

TEST_F(ScriptRunnerTest, KeyEscapeIsTheBackKeyForOneFrame) {
    std::vector<std::string> log;
    std::vector<bool> seen;
    // The builder and the watcher hold references to `log` and `seen`, which are locals of this
    // test and are destroyed before the fixture's tree.
    app.tree().registerScreen("Keys", [&](engine::SceneTree& t, engine::Node& root) {
        root.createChild("Watcher").addComponent<engine::test::StepProbe>(log, "w").onFrame =
            [&seen, &t](engine::test::StepProbe&) { seen.push_back(t.input().backKeyDown()); };
    });
    // At 60 frames a second, 0.05 seconds are 3 frames. With one frame for the key that makes 3 +
    // 1 + 3 = 7 entries, and the key shows at index 3, the fourth.
    ASSERT_EQ(run("load Keys\nwait 0.05\nkey escape\nwait 0.05\n"), 0) << err.str();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 1);
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_TRUE(seen[3]);
    app.tree().loadScreenNow("Demo");  // the watcher goes before `log` and `seen` do
}

// `line` is the line that fails, counted from 1 with comments and blank lines included. `message`
// is how the text after the "test.script:LINE: " prefix must begin.
struct ErrorCase {
    const char* script;
    int line;
    const char* message;
};

// GoogleTest finds this by the argument's type and uses it to describe a case; newlines become |
// so the description stays on one line.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    std::string script = c.script;
    std::replace(script.begin(), script.end(), '\n', '|');
    *os << '"' << script << '"';
}

class ScriptErrorTest : public ScriptRunnerTest, public ::testing::WithParamInterface<ErrorCase> {};

// A harmless line is added after the failing one. Its key must not exist afterwards, which proves
// that the run stopped. The message is matched by its beginning, so a case can leave off the tail;
// a case that ends in a newline fixes the whole line.
TEST_P(ScriptErrorTest, BadLineStopsTheRunWithOneLineNamingIt) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(run(std::string(c.script) + "\nset-int after 1\n"), 2);
    const std::string e = err.str();
    EXPECT_THAT(e, StartsWith("test.script:" + std::to_string(c.line) + ": " + c.message));
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1);
    EXPECT_EQ(e.back(), '\n');
    EXPECT_FALSE(app.prefs().hasKey("after"));
}

// The number cases mark where one error gives way to another: 1e400 does not fit a double and is
// malformed, while 1e300 does fit and is refused as longer than a day. 86400.1 is just past that
// limit.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrorTest,
    ::testing::Values(
        ErrorCase{"bogus", 1, "unknown command \"bogus\""},
        ErrorCase{"# first\nload Demo\n\ntap Nowhere", 4, "no node \"Nowhere\""},
        ErrorCase{"load Demo\ndrag Tile Nowhere", 2, "no node \"Nowhere\""},
        ErrorCase{"load Demo\ntap Button/Label/Deeper", 2, "no node \"Button/Label/Deeper\""},
        ErrorCase{"load Nowhere", 1, "no screen \"Nowhere\""},
        ErrorCase{"wait abc", 1, "malformed number \"abc\""},
        ErrorCase{"wait -1", 1, "malformed number \"-1\""},
        ErrorCase{"wait 1e400", 1, "malformed number \"1e400\""},
        ErrorCase{"wait 0.5s", 1, "malformed number \"0.5s\""},
        ErrorCase{"set-int k 1.5", 1, "malformed number \"1.5\""},
        ErrorCase{"set-int k 99999999999", 1, "malformed number \"99999999999\""},
        ErrorCase{"set-float k nan", 1, "malformed number \"nan\""},
        ErrorCase{"set-float k inf", 1, "malformed number \"inf\""},
        ErrorCase{"key hyper+z", 1, "unknown key \"hyper+z\""},
        ErrorCase{"tap", 1, "expected \"tap PATH\""},
        ErrorCase{"drag Tile", 1, "expected \"drag PATH TARGET\""},
        ErrorCase{"dump now", 1, "expected \"dump\""},
        ErrorCase{"set-int k", 1, "expected \"set-int KEY V\""},
        ErrorCase{"screenshot", 1, "expected \"screenshot FILE.png\""},
        ErrorCase{"screenshot /no/such/folder/x.png", 1, "screenshot failed"},
        // Waits past a day: the frame count overflowed or ran for days.
        ErrorCase{"wait 1e9", 1, "wait 1e9 is longer than a day (86400 seconds)"},
        ErrorCase{"wait 123456789", 1, "wait 123456789 is longer than a day"},
        ErrorCase{"wait 1e12", 1, "wait 1e12 is longer than a day"},
        ErrorCase{"wait 1e300", 1, "wait 1e300 is longer than a day"},
        ErrorCase{"wait 1e8", 1, "wait 1e8 is longer than a day"},
        ErrorCase{"wait 86400.1", 1, "wait 86400.1 is longer than a day"},
        // Presses where the node does not show.
        ErrorCase{"load Chain\ntap Under", 2, "node \"Under\" is wholly covered"},
        ErrorCase{"load Chain\ndrag Under Bin", 2, "node \"Under\" is wholly covered"},
        ErrorCase{"load Chain\ntap Hidden", 2, "node \"Hidden\" is hidden"},
        ErrorCase{"load Chain\ndrag Card01#1 Nowhere", 2, "no node \"Nowhere\""},
        ErrorCase{"load Chain\ntap Far", 2, "node \"Far\" is off the screen or has no size"},
        ErrorCase{"load Chain\ntap Card03#1#x", 2, "no node \"Card03#1#x\""},
        // Expectations that do not hold.
        ErrorCase{"load Demo\nexpect Button name Buton", 2,
                  "expect Button name: expected \"Buton\", got \"Button\"\n"},
        ErrorCase{"load Demo\nexpect Button/Label text Taps: 1", 2,
                  "expect Button/Label text: expected \"Taps: 1\", got \"Taps: 0\"\n"},
        ErrorCase{"load Demo\nexpect Button world [0,-14,0.01]", 2,
                  "expect Button world: expected [0,-14,0.01], got [0,-14,0]\n"},
        ErrorCase{"load Demo\nexpect Button rotation 0.002", 2,
                  "expect Button rotation: expected 0.002, got 0\n"},
        ErrorCase{"load Demo\nexpect Button size [10,2.8,0]", 2,
                  "expect Button size: expected [10,2.8,0], got [10,2.8]\n"},
        ErrorCase{"load Demo\nexpect Button visible \"true\"", 2,
                  "expect Button visible: expected \"true\", got true\n"},
        ErrorCase{"load Demo\nexpect Button/Label interactable 0", 2,
                  "expect Button/Label interactable: expected 0, got null\n"},
        ErrorCase{"load Demo\nexpect Button colour red", 2,
                  "expect Button: unknown field \"colour\"\n"},
        ErrorCase{"load Demo\nexpect Nowhere name x", 2, "no node \"Nowhere\""},
        ErrorCase{"expect Button name", 1, "expected \"expect PATH FIELD VALUE\""}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) {
        // The failing line, in the letters a test name may have.
        std::string line = info.param.script;
        // The failing line comes last in each script. For a script of one line rfind gives npos,
        // and npos + 1 wraps to 0, so the whole string is kept.
        line = line.substr(line.rfind('\n') + 1);
        // "wait -1" becomes "wait__1". Test names must be unique within the suite, so two cases
        // may not have last lines that differ in punctuation alone.
        for (char& ch : line)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return line;
    });

// Runs the program with arguments (already quoted for the shell); exit code, stdout, stderr.
struct Outcome {
    int code;
    std::string out, err;
};

Outcome runBinary(const std::string& args) {
    const fs::path out = tempPath("stdout"), err = tempPath("stderr");
    const std::string cmd = std::string("'") + APP_BINARY_PATH + "' " + args + " >'" +
                            out.string() + "' 2>'" + err.string() + "'";
    // std::system returns a wait status, not an exit code, so it has to be unpacked. -1 marks a
    // command that did not exit normally and matches no code the tests expect.
    const int status = std::system(cmd.c_str());
    // Both files are read before they are removed below; the braces evaluate their parts from left
    // to right.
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
    // A bad argument gives the same exit code 2 as a failing script, with the message on stderr
    // and nothing on stdout.
    const Outcome bad = runBinary("--frobnicate");
    EXPECT_EQ(bad.code, 2);
    EXPECT_THAT(bad.err, HasSubstr("unknown argument \"--frobnicate\""));
    EXPECT_EQ(bad.out, "");
}

TEST(ProgramTest, HeadlessScriptsRunAndFailWithExitCodeTwo) {
    const fs::path good = tempPath("good.script"), bad = tempPath("bad.script");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(good) << "load Demo\ntap Button\ndump\n";
    std::ofstream(bad) << "load Demo\ntap Nowhere\ndump\n";

    const Outcome ok = runBinary("--headless --seed 3 --script '" + good.string() + "'");
    EXPECT_EQ(ok.code, 0) << ok.err;
    const Json d = Json::parse(ok.out);
    EXPECT_EQ(d.at("screen"), "Demo");

    const Outcome failed = runBinary("--headless --script '" + bad.string() + "'");
    EXPECT_EQ(failed.code, 2);
    // The error begins with the script's path just as it was passed, then the line. Stdout stays
    // empty because the `dump` after the failing line is not reached.
    EXPECT_EQ(failed.err, bad.string() + ":2: no node \"Nowhere\"\n");
    EXPECT_EQ(failed.out, "");
    fs::remove(good);
    fs::remove(bad);
}

// The folder is named as the cause in a single line, with the exit code of other script errors.
TEST(ProgramTest, AFolderIsNoScript) {
    const Outcome o = runBinary("--headless --script '" + ::testing::TempDir() + "'");
    EXPECT_EQ(o.code, 2);
    EXPECT_THAT(o.err, HasSubstr("is a folder"));
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);
    EXPECT_EQ(o.out, "");
}

TEST(ProgramTest, AnUnknownTimeZoneIsRefused) {
    const fs::path script = tempPath("tz.script");
    std::ofstream(script) << "prefs\n";
    // Names that no zone has, among them a near miss of a real one and a relative path that climbs
    // out of its folder. The script would print the preferences if it ran, so empty output shows
    // that the program stopped first.
    for (const char* zone : {"Nowhere/Zone", "Europe/Madridd", "", "../../etc/passwd"}) {
        const Outcome o = runBinary("--headless --tz '" + std::string(zone) + "' --script '" +
                                    script.string() + "'");
        EXPECT_NE(o.code, 0) << zone;
        EXPECT_THAT(o.err, HasSubstr("--tz wants a zone name")) << zone;
        EXPECT_EQ(o.out, "") << zone;
    }
    // The same script with a real zone passes, so the refusals above come from the zone and not
    // from the script or the other arguments.
    const Outcome utc = runBinary("--headless --tz UTC --script '" + script.string() + "'");
    EXPECT_EQ(utc.code, 0) << utc.err;
    fs::remove(script);
}

// A dealt game: seed 3 puts the 8 of suit 4 on one pile where it fits on the 9 of suit 1 atop
// another. A tap moves it by the path the dump printed; then that 9, covered but for a strip, is
// dragged with the 8 onto the 10 of a third pile.
TEST(ProgramTest, AScriptPlaysAGameAndChecksItself) {
    // Shared by both scripts, so that with the same seed they start from the same table. The wait
    // lets game time pass before the first expectation.
    const std::string deal = "load GameSceneZorarured\nwait 5\n";
    // Each card is a child of the one below it, so a path lists a pile from the bottom up. This
    // one stops short of the pile's top card, Card09#1, which is added where it is needed.
    const std::string pile0 =
        "CanvasGame/Pilo00/Card03#3/Card13#2/Card02#1/Card02#2/Card09#4/Card05#4";
    // Ends with the pile's top card, Card10#4, which is the target of the drag.
    const std::string pile1 =
        "CanvasGame/Pilo01/Card04#1/Card01#4/Card08#1/Card10#2/Card04#3/Card10#4";
    const fs::path play = tempPath("play.script"), wrong = tempPath("wrong.script");
    {
        std::ofstream script(play);
        script << deal;
        // The list needs a single element type, so plain literals are wrapped in std::string to
        // match the joined ones. After the tap and the drag the move counter must read 2: the 9
        // and the 8 on it count as one move.
        for (const std::string& line : {
                 std::string("expect CanvasGame/Pilo05/Card06#1/Card08#4 picture poker_08_4"),
                 std::string("tap CanvasGame/Pilo05/Card06#1/Card08#4"),
                 std::string("wait 2"),
                 "expect Card08#4 path " + pile0 + "/Card09#1/Card08#4",
                 std::string("expect Card06#1 picture poker_06_1   # turned face up"),
                 "drag " + pile0 + "/Card09#1 Card10#4",
                 std::string("wait 2"),
                 "expect Card09#1 path " + pile1 + "/Card09#1",
                 "expect Card08#4 path " + pile1 + "/Card09#1/Card08#4",
                 std::string("expect CanvasGame/TextMoviments text 2"),
             })
            script << line << "\n";
    }
    std::ofstream(wrong) << deal << "expect Card08#4 path CanvasGame/Pilo06/Card08#4\ndump\n";

    const Outcome played = runBinary("--headless --seed 3 --script '" + play.string() + "'");
    EXPECT_EQ(played.code, 0) << played.err;
    EXPECT_EQ(played.err, "");

    const Outcome failed = runBinary("--headless --seed 3 --script '" + wrong.string() + "'");
    EXPECT_EQ(failed.code, 2);
    EXPECT_EQ(failed.err, wrong.string() +
                              ":3: expect Card08#4 path: expected \"CanvasGame/Pilo06/Card08#4\", "
                              "got \"CanvasGame/Pilo05/Card06#1/Card08#4\"\n");
    EXPECT_EQ(failed.out, "");
    fs::remove(play);
    fs::remove(wrong);
}

}  // namespace
}  // namespace tools
