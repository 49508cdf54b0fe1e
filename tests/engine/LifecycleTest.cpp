// The order of component steps across screen loads, frames, activation and switching.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/InputHandlers.h"
#include "engine/ui/Image.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// Records the order in which components get their steps by letting probes append to a shared log,
// then compares that log with exact lists. Within a frame, input comes first, then fixed steps,
// per-frame steps and tasks, and at the end screens are switched and removed objects freed. A
// component is started once, before its first fixed or per-frame step. Fixed steps follow game
// time instead of the frame count, which a parameterized suite checks at several rates and time
// scales. Tests clear the log between phases, so a list holds only what ran since then.
class LifecycleTest : public TreeFixture {};

// A switch ends with the new screen's first-frame steps, so no frame is drawn before them.
TEST_F(LifecycleTest, ScreenLoadRunsStepsInDrawingOrderThenReplacesTheScreen) {
    tree.registerScreen("Two",
                        [this](SceneTree&, Node& root) { probe(root.createChild("D"), "d"); });
    loadNow("One", [this](SceneTree& t, Node& root) {
        Node& a = root.createChild("A");
        StepProbe& pa = probe(a, "a");
        probe(a.createChild("B"), "b");
        probe(root.createChild("C"), "c");
        // Nothing runs while the builder is still adding nodes.
        log.push_back("built");
        // The third frame asks for the next screen; it is replaced when that frame ends.
        pa.onFrame = [&t](StepProbe& p) {
            // The count includes the frame being run, so 3 means the third frame.
            if (p.frames == 3) t.loadScreen("Two");
        };
    });
    // Each component is created and shown before the next is created, parents before children. The
    // started step waits for the first frame.
    EXPECT_THAT(log, ElementsAre("built", "a:created", "a:shown", "b:created", "b:shown",
                                 "c:created", "c:shown"));
    log.clear();

    step(3);  // game time 0.05: fixed steps in frames 2 and 3
    EXPECT_EQ(tree.activeScreen(), "Two");
    // Fixed steps are 0.02 s apart. Game time reaches about 0.017 in frame 1, which is too early;
    // 0.033 in frame 2 passes 0.02, and 0.05 in frame 3 passes 0.04. The switch then removes the
    // old screen completely before the new one is created.
    EXPECT_THAT(
        log, ElementsAreArray(Log{
                 "a:started", "b:started",   "c:started",                                         //
                 "a:frame",   "b:frame",     "c:frame",                                           //
                 "a:fixed",   "b:fixed",     "c:fixed",   "a:frame",     "b:frame",   "c:frame",  //
                 "a:fixed",   "b:fixed",     "c:fixed",   "a:frame",     "b:frame",   "c:frame",  //
                 "a:hidden",  "a:destroyed", "b:hidden",  "b:destroyed",                          //
                 "c:hidden",  "c:destroyed", "d:created", "d:shown",     "d:started",             //
             }));
    EXPECT_EQ(tree.findByName("A"), nullptr);
    log.clear();
    step();
    // Game time is now about 0.067 and has passed 0.06, so a fixed step is due. There is no
    // "d:started", as that ran at the end of the switch.
    EXPECT_THAT(log, ElementsAre("d:fixed", "d:frame"));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameIsShownAtOnceAndStartedBeforeItsNextStep) {
    StepProbe& a = probe(tree.root().createChild("A"), "a");
    a.onFrame = [this](StepProbe& p) {
        if (p.frames == 1) probe(tree.root().createChild("E"), "e");
    };
    a.onFixed = [this](StepProbe& p) {
        if (p.fixedSteps == 1) probe(tree.root().createChild("F"), "f");
    };
    log.clear();
    step();  // no fixed step yet; E joins during the per-frame steps
    EXPECT_THAT(log, ElementsAre("a:started", "a:frame", "e:created", "e:shown"));
    log.clear();
    step();  // F joins during the fixed step and starts right after it
    // E was shown in the last frame and is started before this frame's fixed step. F gets no share
    // of the fixed step it was added in, but is started in time for the per-frame step.
    EXPECT_THAT(log, ElementsAre("e:started", "a:fixed", "f:created", "f:shown", "e:fixed",
                                 "f:started", "a:frame", "e:frame", "f:frame"));
    log.clear();
    step();
    EXPECT_THAT(log, ElementsAre("a:fixed", "e:fixed", "f:fixed", "a:frame", "e:frame", "f:frame"));
}

TEST_F(LifecycleTest, ComponentOnInactiveNodeWaitsForActivation) {
    Node& parent = tree.root().createChild("Parent");
    parent.setActive(false);
    Node& child = parent.createChild("Child");
    StepProbe& g = probe(child, "g");
    // Keeps fixed and per-frame entries out of the log; the probe still counts them.
    g.logSteps = false;
    step(3);
    // Under an inactive ancestor a component is not even created.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(g.frames, 0);

    parent.setActive(true);
    step();
    child.setActive(false);
    step(2);
    EXPECT_EQ(g.frames, 1);
    child.setActive(true);
    step();
    // Created and started once; shown each time it becomes active.
    EXPECT_THAT(log, ElementsAre("g:created", "g:shown", "g:started", "g:hidden", "g:shown"));
    EXPECT_EQ(g.frames, 2);
}

TEST_F(LifecycleTest, SwitchedOffComponentGetsNoStepsUntilSwitchedOn) {
    // The component is built by hand so that it can be switched off before it joins the tree;
    // added while on, it would be shown at once.
    auto off = std::make_unique<StepProbe>(log, "p");
    off->setEnabled(false);
    off->logSteps = false;
    auto& p = static_cast<StepProbe&>(tree.root().createChild("P").attachComponent(std::move(off)));
    step(3);
    // Unlike on an inactive node, the created step runs right away here; only shown and started
    // wait for the switch.
    EXPECT_THAT(log, ElementsAre("p:created"));
    EXPECT_EQ(p.frames + p.fixedSteps, 0);

    p.setEnabled(true);
    step();
    const int frames = p.frames, fixedSteps = p.fixedSteps;
    EXPECT_EQ(frames, 1);
    p.setEnabled(false);
    // Ten frames are about 0.167 s, in which eight fixed steps fall due, so a component that was
    // still served would be noticed.
    step(10);
    EXPECT_EQ(p.frames, frames);
    EXPECT_EQ(p.fixedSteps, fixedSteps);
    p.setEnabled(true);
    step();
    EXPECT_EQ(p.frames, frames + 1);
    EXPECT_THAT(log, ElementsAre("p:created", "p:shown", "p:started", "p:hidden", "p:shown"));
}

struct FixedCase {
    // Seconds handed to each frame, before the time scale is applied.
    double dt;
    int frames;
    float timeScale;
    int fixedSteps;
};
// Names the case in test listings and failures.
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.frames << " frames of " << c.dt << " s at time scale " << c.timeScale;
}

class FixedStepTest : public TreeFixture, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, FiftyFixedStepsPerSecondOfGameTime) {
    const FixedCase c = GetParam();
    StepProbe& p = probe(tree.root().createChild("P"), "p");
    p.logSteps = false;
    std::vector<double> deltas;
    // Inside a fixed step deltaTime() gives the fixed length, not that of the surrounding frame.
    p.onFixed = [&](StepProbe&) { deltas.push_back(tree.deltaTime()); };
    tree.setTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) tree.runFrame(c.dt);
    EXPECT_EQ(p.fixedSteps, c.fixedSteps);
    // Per-frame steps run once per frame even at time scale 0, where no fixed step ever falls due.
    EXPECT_EQ(p.frames, c.frames);
    for (double d : deltas) EXPECT_DOUBLE_EQ(d, SceneTree::kFixedDeltaTime);
    // Game time is summed in floating point, so the total is compared with a small tolerance.
    EXPECT_NEAR(tree.fixedTime(), c.fixedSteps * SceneTree::kFixedDeltaTime, 1e-9);
}

// The expected count is the game time divided by 0.02, rounded down. Sixty frames of 1/60 s make 1
// s and 50 steps, or 25 at half speed. The 5 s frame is cut to a third of a second, and 0.333 /
// 0.02 = 16.67 leaves 16 whole steps.
INSTANTIATE_TEST_SUITE_P(Rates, FixedStepTest,
                         ::testing::Values(FixedCase{1.0 / 60, 60, 1, 50},
                                           FixedCase{1.0 / 60, 6, 1, 5},
                                           FixedCase{1.0 / 30, 30, 1, 50},
                                           FixedCase{1.0 / 60, 60, 0.5f, 25},
                                           FixedCase{1.0 / 60, 60, 0, 0},
                                           // a stalled frame counts as a third of a second
                                           FixedCase{5.0, 1, 1, 16}),
                         [](const auto& info) {
                             // Test names cannot hold a decimal point, so times become whole
                             // milliseconds and scales whole percent: 1/60 s at 0.5 gives
                             // "60FramesOf17msAtScale50Percent".
                             const FixedCase& c = info.param;
                             return std::to_string(c.frames) + "FramesOf" +
                                    std::to_string(std::lround(c.dt * 1000)) + "msAtScale" +
                                    std::to_string(std::lround(c.timeScale * 100)) + "Percent";
                         });

class TapLogger : public ComponentOf<TapLogger>, public TapHandler {
  public:
    explicit TapLogger(Log& log) : log_(&log) {}
    void onTap(const PointerEvent&) override { log_->push_back("tap"); }

  private:
    // Not owned; the log must outlive the component.
    Log* log_;
};

Task logEachFrame(Log* log) {
    for (;;) {
        // Waiting comes before writing, so the task logs nothing in the moment it is started.
        co_await nextFrame();
        log->push_back("task");
    }
}

TEST_F(LifecycleTest, OneFrameRunsInputFixedFrameTasksThenFreesRemovals) {
    Node& n = box("N", {0, 0});
    n.addComponent<ui::Image>("pic");
    n.addComponent<TapLogger>(log);
    StepProbe& p = probe(n, "p");
    Node& doomed = box("Doomed", {5, 5});
    StepProbe& d = probe(doomed, "d");
    // The flag is shared with the probe, so it can still be read once the probe itself is gone.
    auto freed = std::make_shared<bool>(false);
    d.freed = freed;
    step();  // time 1/60: the next frame holds the first fixed step
    p.startTask(logEachFrame(&log));
    p.onFrame = [&, done = false](StepProbe&) mutable {
        // std::exchange returns the old value, so only the first call destroys the node. A later
        // frame must not touch `doomed`, which is freed by then.
        if (!std::exchange(done, true)) doomed.destroy();
        log.push_back(*freed ? "freed" : "not yet freed");
    };
    log.clear();

    tree.input().pointerDown(screenAt({0, 0}));
    tree.input().pointerUp(screenAt({0, 0}));
    step();
    // The removal takes effect inside p's per-frame step, so d is hidden and destroyed there and
    // gets no per-frame step of its own. Its memory lasts until after the tasks.
    EXPECT_THAT(log, ElementsAre("tap", "p:fixed", "d:fixed", "p:frame", "d:hidden", "d:destroyed",
                                 "not yet freed", "task"));
    EXPECT_TRUE(*freed);
}

TEST_F(LifecycleTest, NodeKeptAcrossScreensDuringABuildIsStartedAndSurvives) {
    tree.registerScreen("Next", [](SceneTree&, Node& root) { root.createChild("Other"); });
    loadNow("First", [this](SceneTree& t, Node& root) {
        Node& keeper = root.createChild("Keeper");
        probe(keeper, "k");
        // Moves the keeper out of the screen's root while the builder still runs. The persistent
        // root comes after the screen's root in step order, which is why "l" is logged first
        // although it was added last.
        t.keepAcrossScreens(keeper);
        probe(t.persistentRoot().createChild("Direct"), "direct");
        probe(root.createChild("Local"), "l");
    });
    step();
    tree.loadScreen("Next");
    step();
    // Only the life-cycle entries matter here, so the repeating steps are dropped from the log.
    std::erase_if(
        log, [](const std::string& s) { return s.ends_with(":frame") || s.ends_with(":fixed"); });
    EXPECT_THAT(log, ElementsAre("l:created", "l:shown", "k:created", "k:shown", "direct:created",
                                 "direct:shown", "l:started", "k:started", "direct:started",
                                 "l:hidden", "l:destroyed"));
    EXPECT_NE(tree.findByName("Keeper"), nullptr);
    EXPECT_EQ(tree.findByName("Local"), nullptr);
}

TEST_F(LifecycleTest, RemovedComponentIsHiddenAndDestroyedAtOnceAndFreedAtFrameEnd) {
    Node& n = tree.root().createChild("N");
    StepProbe& p = probe(n, "p");
    auto freed = std::make_shared<bool>(false);
    p.freed = freed;
    step();
    n.removeComponent(p);
    EXPECT_THAT(log, ElementsAre("p:created", "p:shown", "p:started", "p:frame", "p:hidden",
                                 "p:destroyed"));
    // The node no longer finds the component, although the object still exists until the next
    // frame ends.
    EXPECT_EQ(n.getComponent<StepProbe>(), nullptr);
    EXPECT_FALSE(*freed);
    step();
    EXPECT_TRUE(*freed);
}

TEST_F(LifecycleTest, TreeTornDownHidesAndDestroysWhatIsLeft) {
    // Declared outside the block, because the tree's destructor still writes to it.
    Log local;
    {
        SceneTree other(tree.services());
        other.root().createChild("X").addComponent<StepProbe>(local, "x");
        other.persistentRoot().createChild("Y").addComponent<StepProbe>(local, "y");
        other.runFrame(kFrame);
    }
    // The screen's root is taken down before the persistent root.
    EXPECT_THAT(local, ElementsAre("x:created", "x:shown", "y:created", "y:shown", "x:started",
                                   "y:started", "x:frame", "y:frame", "x:hidden", "x:destroyed",
                                   "y:hidden", "y:destroyed"));
}

}  // namespace
}  // namespace engine::test
