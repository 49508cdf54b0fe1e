// The one table of script commands: the runner takes what it names, `--help` and the README
// show every one of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "tools/AppContext.h"
#include "tools/CommandLine.h"
#include "tools/ScriptRunner.h"

namespace tools {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The README's part on scripted runs, up to the next heading.
std::string readmeOnScripts() {
    // If the file cannot be opened, the text is empty, the heading is not found and the result is
    // empty; the calling test stops on that.
    std::ifstream in(TEST_SOURCE_DIR "/README.md");
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto begin = all.find("## Scripted headless runs");
    if (begin == std::string::npos) return {};
    // The search starts one past the heading, and the space after the two signs keeps deeper
    // headings inside the part. Without a later heading, find gives npos; the length is then far
    // too large and substr cuts it at the end of the text.
    return all.substr(begin, all.find("\n## ", begin + 1) - begin);
}

// What the runner says of a line holding only `name`.
std::string errorOfBareLine(const std::string& name) {
    // A new app for each name, so that one command cannot change what the next one meets.
    auto app = AppContext::headless(1);
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    std::istringstream script(name + "\n");
    std::ostringstream out, err;
    // The result is ignored: a command without its words may well fail, and only the complaint's
    // text matters.
    ScriptRunner(*app, screen, out, err).run(script, "s");
    return err.str();
}

TEST(ScriptCommands, EveryCommandIsTakenByTheRunnerAndShownByHelpAndTheReadme) {
    const std::string help = usage("solitaire");
    const std::string readme = readmeOnScripts();
    ASSERT_FALSE(readme.empty());
    std::set<std::string_view> names;
    for (const ScriptRunner::Command& c : ScriptRunner::commands()) {
        // insert reports false for a name already in the set, which reveals a command listed
        // twice.
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " twice in the table";
        EXPECT_THAT(errorOfBareLine(std::string(c.name)), Not(HasSubstr("unknown command")))
            << c.name;
        for (std::string_view form : c.forms) EXPECT_THAT(help, HasSubstr(form)) << c.name;
        // Named in backticks, alone or with its words.
        const std::string quoted = "`" + std::string(c.name);
        // The closing backtick or space ends the name, so a longer command that merely starts with
        // it does not count.
        EXPECT_TRUE(readme.find(quoted + "`") != std::string::npos ||
                    readme.find(quoted + " ") != std::string::npos)
            << c.name << " is not in the README";
    }
    // The counterpart to the loop: an unknown name does bring this complaint, so its absence above
    // means something.
    EXPECT_THAT(errorOfBareLine("bogus"), HasSubstr("unknown command \"bogus\""));
}

TEST(ScriptCommands, HelpListsTheFormsInLinesThatFitTheWidth) {
    // Four is the indent and 80 the full width, with the indent counted in.
    const std::string text = ScriptRunner::commandsHelp(4, 80);
    std::istringstream lines(text);
    std::string joined;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
        EXPECT_EQ(line.rfind("    ", 0), 0u) << line;
        // Takes off the indent and puts the separator back where a line was broken, so the result
        // no longer depends on where the breaks fall.
        joined += (joined.empty() ? "" : " | ") + line.substr(4);
    }
    std::string expected;
    for (const ScriptRunner::Command& c : ScriptRunner::commands())
        for (std::string_view form : c.forms)
            expected += (expected.empty() ? "" : " | ") + std::string(form);
    EXPECT_EQ(joined, expected) << "every form once, in the table's order";
}

}  // namespace
}  // namespace tools
