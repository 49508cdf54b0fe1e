/*
 * Holds the include rules to their verdicts on made-up paths, then applies them to the real source
 * tree. A table feeds one include line at a time through crossingsIn, which turns both paths into
 * library names and lets mayUse decide; the files named in the table are not opened. A short text
 * of several lines pins the line number and the wording of a report. The last test walks the tree
 * under TEST_SOURCE_DIR and fails once per crossing found there.
 */
#include "tests/build/IncludeArrows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace buildcheck {
namespace {

struct Case {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    const char* file;
    const char* header;
    // Also true for a header that belongs to no known library, such as nlohmann/json.hpp, for
    // which libraryOf gives an empty name.
    bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.file << " includes " << c.header;
}

class IncludeRule : public testing::TestWithParam<Case> {};

TEST_P(IncludeRule, FollowsTheArrows) {
    const Case& c = GetParam();
    // One line of text gives at most one crossing. For games/spider/Deal.cpp and
    // ../klondike/Card.h the header resolves to games/klondike/Card.h, so games_spider meets
    // games_klondike and the result has one entry.
    const auto found = crossingsIn(c.file, std::string("#include \"") + c.header + "\"\n");
    EXPECT_EQ(found.empty(), c.allowed);
}

const Case kCases[] = {
    {"EngineIncludesAGame", "engine/Node.cpp", "games/klondike/Card.h", false},
    {"EngineIncludesTheSharedCards", "engine/Node.cpp", "games/cards/Pile.h", false},
    {"EngineIncludesTheWindowBackend", "engine/SceneTree.cpp", "engine/backend/sdl/SdlWindow.h",
     false},
    {"HeadlessBackendIsEngine", "engine/backend/headless/HeadlessScreen.cpp", "engine/Node.h",
     true},
    {"WindowBackendIncludesEngine", "engine/backend/sdl/SdlWindow.cpp", "engine/Node.h", true},
    {"GameIncludesAnotherGame", "games/freecell/Rules.cpp", "games/klondike/Card.h", false},
    {"GameIncludesAnotherGameRelatively", "games/spider/Deal.cpp", "../klondike/Card.h", false},
    {"GameIncludesItsOwnHeaderByBareName", "games/spider/Deal.cpp", "Deal.h", true},
    {"GameIncludesSharedCardsAndShell", "games/klondike/CanvasGame.cpp", "games/cards/Pile.h",
     true},
    {"GameIncludesDialogs", "games/klondike/CanvasGame.cpp", "dialogs/Frame.h", true},
    {"GameIncludesArt", "games/klondike/CanvasGame.cpp", "art/CardFace.h", false},
    {"SharedCardsIncludeAGame", "games/cards/Pile.cpp", "games/klondike/Card.h", false},
    {"SharedCardsIncludeApp", "games/cards/Pile.cpp", "app/Util.h", false},
    {"ArtIncludesI18n", "art/CardFace.cpp", "i18n/Idioma.h", false},
    {"I18nIncludesApp", "i18n/Idioma.cpp", "app/Util.h", false},
    {"AppIncludesI18n", "app/Util.cpp", "i18n/Idioma.h", true},
    {"AppIncludesDialogs", "app/Util.cpp", "dialogs/Frame.h", false},
    {"ServicesIncludeEconomy", "services/SignIn.cpp", "economy/Coins.h", false},
    {"DialogsIncludeServices", "dialogs/Frame.cpp", "services/SignIn.h", true},
    {"ShellIncludesEconomy", "shell/App.cpp", "economy/CoinsHelper.h", true},
    {"EconomyIncludesShell", "economy/CoinsHelper.cpp", "shell/App.h", false},
    {"GameIncludesShell", "games/klondike/CanvasGame.cpp", "shell/BackButton.h", true},
    {"ShellIncludesAGame", "shell/App.cpp", "games/klondike/Card.h", false},
    {"DesignIncludesAGameAndArt", "design/KlondikeScreen.cpp", "games/klondike/Card.h", true},
    {"DesignIncludesTools", "design/Screens.cpp", "tools/CommandLine.h", false},
    {"ToolsIncludeTheWindowBackend", "tools/WindowLoop.cpp", "engine/backend/sdl/SdlWindow.h",
     true},
    {"ProductIncludesATestHeader", "app/Util.cpp", "tests/engine/TreeFixture.h", false},
    {"EngineServiceIncludesTheCore", "engine/http/HelperHttp.cpp", "engine/Json.h", true},
    {"EngineServiceIncludesAnotherService", "engine/purchases/PurchaseLedger.cpp",
     "engine/http/Http.h", false},
    {"SpeechIsHeardThroughAudio", "engine/speech/EspeakSpeech.cpp", "engine/audio/AudioStream.h",
     true},
    {"EngineServiceIncludesAGame", "engine/ads/AdStage.cpp", "games/cards/Pile.h", false},
    {"CoreIncludesAService", "engine/SceneTree.cpp", "engine/prefs/Prefs.h", true},
    {"GameIncludesAnEngineService", "games/klondike/CanvasGame.cpp", "engine/prefs/Prefs.h", true},
    {"OutsideHeaderInQuotes", "engine/Json.cpp", "nlohmann/json.hpp", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, IncludeRule, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(IncludeArrows, ReportsFileLineAndTheArrowCrossed) {
    const auto found = crossingsIn("engine/Node.cpp",
                                   "#include \"engine/Node.h\"\n"
                                   "\n"
                                   "#include <vector>\n"
                                   "  #  include \"games/klondike/Card.h\"  // why\n"
                                   "// #include \"app/Util.h\" is only text in a comment line\n");
    // Fatal, because the next check reads found[0].
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(describe(found[0]),
              "engine/Node.cpp:4: engine -> games_klondike (\"games/klondike/Card.h\")");
}

TEST(IncludeArrows, TheSourceTreeFollowsTheArrows) {
    const auto report = crossingsInTree(TEST_SOURCE_DIR);
    // The walk must have reached the tree: an empty walk would pass without checking anything.
    EXPECT_GT(report.filesRead, 100);
    // Adds a non-fatal failure per crossing, so a single run lists them all.
    for (const auto& c : report.crossings) ADD_FAILURE() << describe(c);
}

}  // namespace
}  // namespace buildcheck
