/*
 * Pins down the exact text the logger writes: the colour mark-up per level, the form of an
 * exception line, the framing of a list and the silence when logging is off. Most tests collect
 * output through linesOf(), while the last one installs no capture and reads stderr instead. The
 * on/off switch is a static shared by the whole process, so the fixture turns it back on after
 * each test.
 */
#include "app/Logs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Node.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

// Runs `write` and answers the lines it logged.
template <class F>
Lines linesOf(F write) {
    // The capture lives only for this call, so the lines are handed back by value before it ends.
    engine::DiagnosticsCapture cap;
    write();
    return cap.lines();
}

class LogsTest : public ::testing::Test {
  protected:
    // Runs after a failed test too, so one that switched logging off cannot silence those after
    // it.
    void TearDown() override { Logs::isDebug = true; }
};

TEST_F(LogsTest, LevelsWriteOneLineEachWithTheirMarkUp) {
    const Lines out = linesOf([] {
        Logs::info("an info");
        Logs::debug("a debug");
        Logs::warn("a warning");
        Logs::error("an error");
    });
    EXPECT_THAT(out, ElementsAre("an info", "a debug", "<color=orange>a warning</color>",
                                 "<color=red>an error</color>"));
}

TEST_F(LogsTest, ExceptionNamesTheFailureAndItsObject) {
    engine::Node parent("Dialog");
    parent.createChild("Body");
    // The expected line gives the exception type without its namespace, and the node as a path
    // from its topmost parent: Body under Dialog reads Dialog/Body.
    const Lines out =
        linesOf([&] { Logs::exception(std::invalid_argument("bad type"), parent.find("Body")); });
    EXPECT_THAT(out, ElementsAre("invalid_argument: bad type (at Dialog/Body)"));
}

TEST_F(LogsTest, SwitchedOffWritesNothingAtAll) {
    Logs::isDebug = false;
    const Lines out = linesOf([] {
        Logs::info("x");
        Logs::debug("x");
        Logs::warn("x");
        Logs::error("x");
        Logs::exception(std::runtime_error("x"));
        Logs::logList(std::vector<int>{1, 2});
    });
    EXPECT_THAT(out, IsEmpty());
}

TEST_F(LogsTest, LogListFramesTheCountAndItems) {
    const std::string dashes = "-----------------";
    EXPECT_THAT(linesOf([] { Logs::logList(std::vector<std::string>{}); }),
                ElementsAre(dashes, "Count items: 0", dashes));
    EXPECT_THAT(linesOf([] {
                    Logs::logList(std::vector<int>{7, 42});
                }),
                ElementsAre(dashes, "Count items: 2", "7", "42", dashes));
    // A std::array shows that logList takes containers other than vectors.
    const std::array<std::string, 2> names = {"ab", "c d"};
    EXPECT_THAT(linesOf([&] { Logs::logList(names); }),
                ElementsAre(dashes, "Count items: 2", "ab", "c d", dashes));
}

// The console gets each logged text in one write, a list's lines together.
TEST_F(LogsTest, WithoutACaptureTheTextGoesToStderr) {
    testing::internal::CaptureStderr();
    Logs::warn("careful");
    Logs::logList(std::vector<int>{1});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<color=orange>careful</color>\n-----------------\nCount items: 1\n1\n"
              "-----------------\n");
}

}  // namespace
}  // namespace app
