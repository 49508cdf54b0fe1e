#include "app/Logs.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace app {
namespace {

// Runs `write` and answers what it put on stderr.
template <class F>
std::string stderrOf(F write) {
    testing::internal::CaptureStderr();
    write();
    return testing::internal::GetCapturedStderr();
}

class LogsTest : public ::testing::Test {
  protected:
    void TearDown() override { Logs::isDebug = true; }
};

TEST_F(LogsTest, LevelsWriteOneLineEachWithTheirMarkUp) {
    const std::string out = stderrOf([] {
        Logs::info("an info");
        Logs::debug("a debug");
        Logs::warn("a warning");
        Logs::error("an error");
    });
    EXPECT_EQ(out,
              "an info\na debug\n<color=orange>a warning</color>\n<color=red>an error</color>\n");
}

TEST_F(LogsTest, ExceptionNamesTheFailureAndItsObject) {
    engine::Node parent("Dialog");
    parent.createChild("Body");
    const std::string out =
        stderrOf([&] { Logs::exception(std::invalid_argument("bad type"), parent.find("Body")); });
    EXPECT_EQ(out, "invalid_argument: bad type (at Dialog/Body)\n");
}

TEST_F(LogsTest, SwitchedOffWritesNothingAtAll) {
    Logs::isDebug = false;
    const std::string out = stderrOf([] {
        Logs::info("x");
        Logs::debug("x");
        Logs::warn("x");
        Logs::error("x");
        Logs::exception(std::runtime_error("x"));
        Logs::logList(std::vector<int>{1, 2});
    });
    EXPECT_EQ(out, "");
}

TEST_F(LogsTest, LogListFramesTheCountAndItems) {
    EXPECT_EQ(stderrOf([] { Logs::logList(std::vector<std::string>{}); }),
              "-----------------\nCount items: 0\n-----------------\n");
    EXPECT_EQ(stderrOf([] {
                  Logs::logList(std::vector<int>{7, 42});
              }),
              "-----------------\nCount items: 2\n7\n42\n-----------------\n");
    const std::array<std::string, 2> names = {"ab", "c d"};
    EXPECT_EQ(stderrOf([&] { Logs::logList(names); }),
              "-----------------\nCount items: 2\nab\nc d\n-----------------\n");
}

}  // namespace
}  // namespace app
