// Drops through the real screens, as a player makes them from the main menu: a card or run let go
// over the pile it was lifted from, and a waste card played to its foundation, which must stay
// the card that can be taken back down.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

const std::string kKlondikePokerOneCard =
    "load MainSceneZorarured\nwait 3\ntap ButtonMode2\nwait 6\n";
const std::string kSpiderOneSuit =
    "load MainSceneZorarured\nwait 1\ntap ButtonGame1\nwait 1\ntap ButtonMode0\nwait 4\n";

std::string turnStock(int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "tap ButtonPiloBaralla\nwait 0.7\n";
    return s;
}

struct DropCase {
    const char* name;
    std::uint32_t seed;
    std::string opening;
    // The gestures, then the expectations on the table they leave.
    std::string play;
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptedDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(ScriptedDrop, LeavesTheTableAsTheRulesSay) {
    const DropCase& c = GetParam();
    auto app = tools::AppContext::headless(c.seed);
    engine::HeadlessScreen screen(1080, 1920, app->pictures(), app->text());
    std::istringstream script(c.opening + c.play);
    std::ostringstream out, err;
    EXPECT_EQ(tools::ScriptRunner(*app, screen, out, err).run(script, c.name), 0) << err.str();
}

// Spider, seed 1: the 2 of pile 9 goes onto the face-up 3 of pile 7 by a tap.
const std::string kSpiderRun = "CanvasGame/Pilons/Pilo07/Card3#4/Card5#4/Card9#4/Card8#4/Card3#4";
const std::string kSpiderTwoOnThree =
    "tap CanvasGame/Pilons/Pilo09/Card8#4/Card7#4/Card13#4/Card13#4/Card2#4\nwait 1\n"
    "expect " +
    kSpiderRun + "/Card2#4 name Card2#4\nexpect TextMoviments text 1\n";

INSTANTIATE_TEST_SUITE_P(
    Tables, ScriptedDrop,
    ::testing::Values(
        // Spider refuses a run let go over its own pile: it flies back, no move.
        DropCase{"SpiderCardBackOnItsOwnPile", 1, kSpiderOneSuit,
                 kSpiderTwoOnThree + "drag " + kSpiderRun +
                     "/Card2#4 CanvasGame/DropZone07\nwait 1\n"
                     "expect TextMoviments text 1\n"
                     "expect " +
                     kSpiderRun + "/Card2#4 world [5.55,5.8,0]\n"},
        // Klondike takes a card dropped back on the card it was lifted from when the tableau
        // rule holds for the pair (the 5 of suit 4 on the 6 of suit 1), one move and no points;
        // the 8 of suit 4 on a 6 is refused.
        DropCase{"KlondikeCardBackWhereTheRuleHolds", 15, kKlondikePokerOneCard,
                 "drag CanvasGame/Pilo05/Card06#1/Card05#4 CanvasGame/DropZone05\nwait 1\n"
                 "expect TextMoviments text 1\nexpect TextPunts text 0\n"
                 "expect Card05#4 path CanvasGame/Pilo05/Card06#1/Card05#4\n"
                 "expect Card05#4 components [\"Image\",\"CardMono\",\"Draggable\"]\n"},
        DropCase{"KlondikeCardBackWhereTheRuleFails", 3, kKlondikePokerOneCard,
                 "drag CanvasGame/Pilo05/Card06#1/Card08#4 CanvasGame/DropZone05\nwait 1\n"
                 "expect TextMoviments text 0\nexpect TextPunts text 0\n"
                 "expect Card08#4 path CanvasGame/Pilo05/Card06#1/Card08#4\n"},
        // The first ace of the waste of seed 1 shows at the eighth turn; on its foundation it
        // is the top card, which can be taken back down.
        DropCase{"KlondikeWasteAceTappedUp", 1, kKlondikePokerOneCard,
                 turnStock(8) +
                     "tap CanvasGame/Pilo11/Card01#4\nwait 1\n"
                     "expect Card01#4 path CanvasGame/Pilo10/Card01#4\n"
                     "expect Card01#4 components [\"Image\",\"CardMono\",\"Draggable\"]\n"
                     "expect TextPunts text 15\n"},
        DropCase{"KlondikeWasteAceDraggedUp", 1, kKlondikePokerOneCard,
                 turnStock(8) +
                     "drag CanvasGame/Pilo11/Card01#4 CanvasGame/DropZone10\nwait 1\n"
                     "expect Card01#4 path CanvasGame/Pilo10/Card01#4\n"
                     "expect Card01#4 components [\"Image\",\"CardMono\",\"Draggable\"]\n"
                     "expect TextPunts text 15\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cards::test
