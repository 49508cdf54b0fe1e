// The diagnostics sink: stderr by default, one write per line, captured while a capture lives.
#include "engine/Diagnostics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(DiagnosticsTest, WithoutACaptureEachLineGoesToStderr) {
    // GoogleTest redirects stderr until GetCapturedStderr, which also ends the redirection. The
    // whole output can then be compared.
    testing::internal::CaptureStderr();
    diagnostic("first");
    // An empty text is still a line and gives a bare newline.
    diagnostic("");
    diagnostic("third");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "first\n\nthird\n");
}

TEST(DiagnosticsTest, CaptureTakesTheLinesAndSplitsATextOfSeveral) {
    testing::internal::CaptureStderr();
    {
        DiagnosticsCapture cap;
        diagnostic("one");
        // One call with a newline inside counts as two lines in the capture.
        diagnostic("two\nthree");
        EXPECT_THAT(cap.lines(), ElementsAre("one", "two", "three"));
    }
    diagnostic("after");
    // Only the line sent after the capture ended got here, so the captured ones were not written
    // twice.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

TEST(DiagnosticsTest, NewestCaptureGetsTheLinesUntilItEnds) {
    DiagnosticsCapture outer;
    diagnostic("a");
    {
        DiagnosticsCapture inner;
        diagnostic("b");
        EXPECT_THAT(inner.lines(), ElementsAre("b"));
    }
    diagnostic("c");
    // The line "b" went to the inner capture alone and is not passed on to the outer one.
    EXPECT_THAT(outer.lines(), ElementsAre("a", "c"));
}

TEST(DiagnosticsTest, AnOlderCaptureMayEndFirst) {
    testing::internal::CaptureStderr();
    // Held by pointers so that the older can end first, which scopes would not allow.
    auto older = std::make_unique<DiagnosticsCapture>();
    auto newer = std::make_unique<DiagnosticsCapture>();
    older.reset();
    diagnostic("to the newer");
    EXPECT_THAT(newer->lines(), ElementsAre("to the newer"));
    newer.reset();
    diagnostic("to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to stderr\n");
}

// Lines long enough that a write split in two would show up as a mixed line.
TEST(DiagnosticsTest, LinesOfManyThreadsNeverInterleave) {
    constexpr int kThreads = 8, kLines = 200;
    const auto lineOf = [](int t, int i) {
        // Each thread fills its lines with its own letter, so a piece of another thread's line
        // makes a text that is not expected.
        return "thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
               std::string(300, static_cast<char>('a' + t));
    };
    testing::internal::CaptureStderr();
    {
        // The threads are joined when this scope ends, so everything has been written before it is
        // read.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t, &lineOf] {
                for (int i = 0; i < kLines; ++i) diagnostic(lineOf(t, i));
            });
    }
    std::istringstream out(testing::internal::GetCapturedStderr());
    std::set<std::string> seen;
    for (std::string line; std::getline(out, line);) seen.insert(line);
    std::set<std::string> expected;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kLines; ++i) expected.insert(lineOf(t, i));
    // Sets ignore the order, which is free between threads. All 1600 lines must be there, and a
    // mixed one would be an extra entry.
    EXPECT_TRUE(seen == expected) << seen.size() << " distinct lines";
}

}  // namespace
}  // namespace engine
