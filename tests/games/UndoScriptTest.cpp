// Undo, redo and a new deal from the window's keys in a scripted run of each game: the scripts
// expect the earlier paths and counters after each key, and the statistics page one game
// played; Klondike's also plays the table's buttons and opens its kept game from Continue.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

struct ScriptCase {
    const char* name;
    const char* file;
    std::uint32_t seed;
};
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(UndoScript, RunsToTheEndWithEveryExpectMet) {
    const ScriptCase& c = GetParam();
    const std::string path = std::string(TEST_FIXTURES_DIR) + "/" + c.file;
    auto app = tools::AppContext::headless(c.seed);
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::ostringstream out, err;
    EXPECT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, path), 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Games, UndoScript,
                         ::testing::Values(ScriptCase{"Klondike", "klondike/undo-seed61.script",
                                                      61},
                                           ScriptCase{"FreeCell", "freecell/undo-seed5.script", 5},
                                           ScriptCase{"Spider", "spider/undo-seed5.script", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
