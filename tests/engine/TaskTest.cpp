// Timed tasks: when they run, when they resume, and when they end with their owner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/Diagnostics.h"
#include "engine/Task.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

// A coroutine local whose destructor marks the coroutine's frame as freed.
struct FrameFreed {
    std::shared_ptr<bool> flag;
    ~FrameFreed() { *flag = true; }
};

// The log is passed as a pointer because the coroutine outlives the call that starts it; it must
// point to something that lives until the task ends.
Task logAroundWait(Log* log) {
    log->push_back("begin");
    co_await wait(0.1);
    log->push_back("resumed");
}

// The loop has no end, so the guard's destructor runs only when the suspended frame is destroyed
// from outside. Moving the pointer into the guard leaves the frame holding a single reference,
// which the tests can count.
Task countFrames(int* count, std::shared_ptr<bool> freed) {
    FrameFreed guard{std::move(freed)};
    for (;;) {
        co_await nextFrame();
        ++*count;
    }
}

// Negative seconds: wait for the next frame.
Task noteResumeFrame(double seconds, const SceneTree* tree, std::uint64_t* at) {
    if (seconds < 0)
        co_await nextFrame();
    else
        co_await wait(seconds);
    *at = tree->frameCount();
}

// The owner sits on a node below "Parent", so a test can end its tasks through the component, its
// node or the parent. Its steps are kept out of the log, which then shows only its life cycle and
// what the tasks write.
class TaskTest : public TreeFixture {
  protected:
    TaskTest() : owner(probe(box("Owner", {0, 0}, {2, 2}, &parent), "owner")) {
        owner.logSteps = false;
    }

    // Must stay above owner: members are initialised in the order they are declared, and owner's
    // node is created under this one.
    Node& parent = tree.root().createChild("Parent");
    StepProbe& owner;
};

TEST_F(TaskTest, RunsSynchronouslyToItsFirstWait) {
    owner.startTask(logAroundWait(&log));
    // "begin" is there before any frame has run, so startTask itself ran the coroutine up to its
    // first wait.
    EXPECT_THAT(log, ElementsAre("owner:created", "owner:shown", "begin"));
    EXPECT_TRUE(owner.hasTasks());
    // A frame lasts a sixtieth of a second here, so the wait of 0.1 s ends on the sixth.
    step(6);
    EXPECT_EQ(log.back(), "resumed");
    // The task list is looked at one frame later, so the test leaves open whether a finished task
    // is dropped in the very frame it ends.
    step();
    EXPECT_FALSE(owner.hasTasks());
}

TEST_F(TaskTest, NextFrameResumesOncePerFrame) {
    int count = 0;
    owner.startTask(countFrames(&count, std::make_shared<bool>(false)));
    // The first wait comes before the increment, so starting the task counts nothing.
    EXPECT_EQ(count, 0);
    step(5);
    EXPECT_EQ(count, 5);
}

// The window sleeps until the time nextTaskTime names: a task waiting for the next frame must
// name now, or an idle window never wakes for it.
TEST_F(TaskTest, ATaskWaitingForTheNextFrameIsDueNow) {
    // With no task waiting there is no time to wake for, which is told as infinity.
    EXPECT_EQ(tree.nextTaskTime(), std::numeric_limits<double>::infinity());
    int count = 0;
    // Moves the clock away from zero, so that a due time left at 0 could not pass for now.
    step(3);
    owner.startTask(countFrames(&count, std::make_shared<bool>(false)));
    EXPECT_DOUBLE_EQ(tree.nextTaskTime(), tree.time());
    std::uint64_t at = 0;
    Node& other = box("Other", {3, 3});
    probe(other, "other").startTask(noteResumeFrame(0.5, &tree, &at));
    // The earliest due time wins: the other task's wait of half a second must not hide the one
    // that is due now.
    EXPECT_DOUBLE_EQ(tree.nextTaskTime(), tree.time());
}

TEST_F(TaskTest, TaskStartedOnASwitchedOffComponentNeverRuns) {
    owner.setEnabled(false);
    int count = 0;
    auto freed = std::make_shared<bool>(false);
    {
        DiagnosticsCapture cap;
        owner.startTask(countFrames(&count, freed));
        EXPECT_THAT(cap.lines(),
                    ElementsAre("warning: task not started: StepProbe on \"Owner\" is not active"));
    }
    EXPECT_FALSE(owner.hasTasks());
    // The coroutine's frame, with its copy of `freed`, is already gone.
    EXPECT_EQ(freed.use_count(), 1);
    step(2);
    EXPECT_EQ(count, 0);
}

TEST_F(TaskTest, EarlierTaskEndingALaterTasksOwnerStopsItThatFrame) {
    Node& other = box("Other", {3, 3});
    StepProbe& second = probe(other, "second");
    int count = 0;
    // The node is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, while captures live in the lambda object, which is gone once this statement ends.
    owner.startTask([](Node* victim) -> Task {
        co_await nextFrame();
        victim->destroy();
    }(&other));
    // Started second, so it is resumed second. In the first frame the other task destroys this
    // one's node before its turn comes, and the count stays 0.
    second.startTask(countFrames(&count, std::make_shared<bool>(false)));
    step(3);
    EXPECT_EQ(count, 0);
}

struct ResumeCase {
    const char* name;
    double seconds;  // negative: the next frame
    float timeScale;
    bool startInFrame;
    std::uint64_t frames;
};
// Names the case in test listings and failures.
void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskResumeTest : public TaskTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(TaskResumeTest, ResumesAfterExactlyTheFramesItsWaitTakes) {
    const ResumeCase c = GetParam();
    tree.setTimeScale(c.timeScale);
    // Gets the frame count past 0, because 0 in startedAt and resumedAt stands for "not yet".
    step();
    std::uint64_t startedAt = 0, resumedAt = 0;
    auto start = [&](StepProbe& p) {
        // As onFrame this is called every frame, but it must start the task only once.
        if (startedAt != 0) return;
        startedAt = tree.frameCount();
        p.startTask(noteResumeFrame(c.seconds, &tree, &resumedAt));
    };
    if (c.startInFrame)
        owner.onFrame = start;
    else
        start(owner);
    // The limit lies well above the longest case, 60 frames, so a task that never resumes fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 200 && resumedAt == 0; ++i) step();
    ASSERT_NE(resumedAt, 0u);
    EXPECT_EQ(resumedAt - startedAt, c.frames);
}

// At 60 frames a second 0.1 s is 6 frames, and 12 when time runs at half speed. A wait that ends
// between frames resumes on the next one: 0.02 s is 1.2 frames, so 2. Even a wait of zero takes
// one frame.
INSTANTIATE_TEST_SUITE_P(Waits, TaskResumeTest,
                         ::testing::Values(ResumeCase{"Tenth", 0.1, 1, false, 6},
                                           ResumeCase{"TenthInFrame", 0.1, 1, true, 6},
                                           ResumeCase{"Zero", 0, 1, false, 1},
                                           ResumeCase{"NextFrame", -1, 1, false, 1},
                                           ResumeCase{"NextFrameInFrame", -1, 1, true, 1},
                                           ResumeCase{"OneFixedStep", 0.02, 1, false, 2},
                                           ResumeCase{"Second", 1, 1, false, 60},
                                           ResumeCase{"HalfSpeed", 0.1, 0.5f, false, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    void (*end)(Node& parent, StepProbe& owner);
    void (*restore)(Node& parent, StepProbe& owner);  // null when the owner is gone for good
};
// Names the case in test listings and failures.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskEndTest : public TaskTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TaskEndTest, TaskEndsWithItsOwnerAndItsFrameIsFreed) {
    const EndCase c = GetParam();
    int count = 0;
    auto freed = std::make_shared<bool>(false);
    owner.startTask(countFrames(&count, freed));
    step(2);
    ASSERT_EQ(count, 2);
    c.end(parent, owner);
    // Where restore is null the owner may already be freed, so it must not be asked anything.
    if (c.restore) {
        EXPECT_FALSE(owner.hasTasks());
    }
    // The frame is only required to be freed after one more step, which leaves room for a task
    // that is cleared away during the next frame.
    step();
    EXPECT_TRUE(*freed);
    // Bringing the owner back must not revive its task: the count stays at 2 through five more
    // frames.
    if (c.restore) c.restore(parent, owner);
    step(5);
    EXPECT_EQ(count, 2);
}

// "Stopped" has an empty restore rather than a null one because its owner lives on and can still
// be asked for its tasks.
INSTANTIATE_TEST_SUITE_P(
    Owners, TaskEndTest,
    ::testing::Values(
        EndCase{"NodeHidden", [](Node&, StepProbe& o) { o.node().setActive(false); },
                [](Node&, StepProbe& o) { o.node().setActive(true); }},
        EndCase{"ParentHidden", [](Node& p, StepProbe&) { p.setActive(false); },
                [](Node& p, StepProbe&) { p.setActive(true); }},
        EndCase{"SwitchedOff", [](Node&, StepProbe& o) { o.setEnabled(false); },
                [](Node&, StepProbe& o) { o.setEnabled(true); }},
        EndCase{"Stopped", [](Node&, StepProbe& o) { o.stopTasks(); }, [](Node&, StepProbe&) {}},
        EndCase{"ComponentRemoved", [](Node&, StepProbe& o) { o.node().removeComponent(o); },
                nullptr},
        EndCase{"NodeDestroyed", [](Node&, StepProbe& o) { o.node().destroy(); }, nullptr},
        EndCase{"ParentDestroyed", [](Node& p, StepProbe&) { p.destroy(); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// With beforeFirstWait the owner ends while startTask is still running; otherwise it ends while a
// frame resumes the task. ownerFreed tells whether the component itself must be gone in the end.
struct SelfEndCase {
    const char* name;
    bool beforeFirstWait;
    bool ownerFreed;
    void (*endOwner)(Component& self);
};
// Names the case in test listings and failures.
void PrintTo(const SelfEndCase& c, std::ostream* os) {
    *os << c.name;
}

Task endOwnerMidRun(Component* self, SelfEndCase c, Log* log) {
    if (!c.beforeFirstWait) co_await nextFrame();
    c.endOwner(*self);
    // From here on self may be gone, so only the log is touched. The step under way runs on to its
    // next wait and must not be resumed from there.
    log->push_back("ran on");
    co_await wait(0.1);
    log->push_back("resumed after its owner ended");
}

class TaskSelfEndTest : public TaskTest, public ::testing::WithParamInterface<SelfEndCase> {};

TEST_P(TaskSelfEndTest, TaskThatEndsItsOwnOwnerFinishesItsStepSafely) {
    const SelfEndCase c = GetParam();
    auto freed = std::make_shared<bool>(false);
    owner.freed = freed;
    step();
    // Drops the lines from the owner's creation, leaving only what its end brings about.
    log.clear();
    owner.startTask(endOwnerMidRun(&owner, c, &log));
    // Ten frames outlast the wait of 0.1 s, which takes 6, so a task wrongly kept alive would log
    // its last line in time to be seen.
    step(10);
    if (c.ownerFreed)
        EXPECT_THAT(log, ElementsAre("owner:hidden", "owner:destroyed", "ran on"));
    else
        EXPECT_THAT(log, ElementsAre("owner:hidden", "ran on"));
    EXPECT_EQ(*freed, c.ownerFreed);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, TaskSelfEndTest,
    ::testing::Values(
        SelfEndCase{"DestroysNode", false, true, [](Component& s) { s.node().destroy(); }},
        SelfEndCase{"DestroysNodeAtOnce", true, true, [](Component& s) { s.node().destroy(); }},
        SelfEndCase{"RemovesItself", false, true,
                    [](Component& s) { s.node().removeComponent(s); }},
        SelfEndCase{"RemovesItselfAtOnce", true, true,
                    [](Component& s) { s.node().removeComponent(s); }},
        SelfEndCase{"HidesNode", false, false, [](Component& s) { s.node().setActive(false); }},
        SelfEndCase{"HidesNodeAtOnce", true, false,
                    [](Component& s) { s.node().setActive(false); }},
        SelfEndCase{"SwitchesOff", false, false, [](Component& s) { s.setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The co_await makes this a coroutine even when it is skipped, so the exception is thrown inside
// the task in both cases.
Task throwAfter(bool beforeFirstWait) {
    if (!beforeFirstWait) co_await nextFrame();
    throw std::runtime_error("task failed");
}

TEST_F(TaskTest, ExceptionInATaskEscapesRunFrameAndTheTreeRunsOn) {
    owner.startTask(throwAfter(false));
    EXPECT_THROW(step(), std::runtime_error);
    // Read after the throw, so it doesn't matter whether the owner's own step ran in the frame
    // that was cut short.
    const int frames = owner.frames;
    EXPECT_NO_THROW(step());
    EXPECT_EQ(owner.frames, frames + 1);
    EXPECT_FALSE(owner.hasTasks());
}

TEST_F(TaskTest, ExceptionBeforeTheFirstWaitEscapesStartTask) {
    EXPECT_THROW(owner.startTask(throwAfter(true)), std::runtime_error);
    EXPECT_NO_THROW(step(2));
    EXPECT_FALSE(owner.hasTasks());
}

}  // namespace
}  // namespace engine::test
