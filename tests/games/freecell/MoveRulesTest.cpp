// Which moves the rules allow: cascades, the movable-run limit, free cells and foundations.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Node.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {
namespace {

struct LimitCase {
    const char* name;
    int emptyCells;
    int emptyCascades;  // among cascades 3 to 7
    bool ontoEmpty;     // onto empty cascade 3 rather than the red king on cascade 0
    int runLength;
    int expected;  // getMaxCartesMoureNOPossible: -1 allowed, else the limit
};
// Names the case in test listings and failures.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeCellRunLimit : public FreeCellFixture, public ::testing::WithParamInterface<LimitCase> {};

// A run from a black queen down on cascade 1, red and black alternating, goes onto a red king
// or an empty cascade; filler cards occupy the other cells and cascades.
TEST_P(FreeCellRunLimit, GrowsByOneForEachEmptyCellAndCascade) {
    const LimitCase& c = GetParam();
    TableLayout layout;
    layout.sparePile = 2;
    const char* run[] = {"12#1", "11#2", "10#1", "9#2", "8#1", "7#2", "6#1", "5#2"};
    for (int i = 0; i < c.runLength; ++i) layout.cascades[1].push_back(run[i]);
    layout.cascades[0] = {"13#3"};
    const char* fillers[] = {"2#4", "3#4", "4#4", "5#4", "6#4", "7#4", "8#4", "9#4", "10#4"};
    int f = 0;
    for (int j = 0; j < 4 - c.emptyCells; ++j)
        layout.cells[static_cast<std::size_t>(j)] = fillers[f++];
    // Cascades 3 to 7: the first emptyCascades stay empty, the others hold a filler.
    for (int i = 3; i < 8; ++i)
        if (i - 3 >= c.emptyCascades) layout.cascades[static_cast<std::size_t>(i)] = {fillers[f++]};
    layout.foundations = {{0, 0, 0, 1}};
    table.deal(31);
    table.lay(layout);
    const int target = c.ontoEmpty ? 3 : 0;
    EXPECT_EQ(table.game().maxCartesMoure(), 1 + c.emptyCells + c.emptyCascades);
    EXPECT_TRUE(table.game().isPiloTaulerPossible(target, &table.card("12#1")));
    EXPECT_EQ(table.game().getMaxCartesMoureNOPossible(target, &table.card("12#1")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    FreeCell, FreeCellRunLimit,
    ::testing::Values(LimitCase{"NoRoomOneCard", 0, 0, false, 1, -1},
                      LimitCase{"NoRoomTwoCards", 0, 0, false, 2, 1},
                      LimitCase{"OneCellTwoCards", 1, 0, false, 2, -1},
                      LimitCase{"OneCellThreeCards", 1, 0, false, 3, 2},
                      LimitCase{"FourCellsTwoCascadesSeven", 4, 2, false, 7, -1},
                      LimitCase{"FourCellsTwoCascadesEight", 4, 2, false, 8, 7},
                      LimitCase{"FourCellsTwoCascadesSixOntoEmpty", 4, 2, true, 6, -1},
                      LimitCase{"FourCellsTwoCascadesSevenOntoEmpty", 4, 2, true, 7, 6},
                      LimitCase{"OneCascadeOneCardOntoIt", 0, 1, true, 1, -1},
                      LimitCase{"OneCascadeTwoCardsOntoIt", 0, 1, true, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using FreeCellRules = FreeCellFixture;

TEST_F(FreeCellRules, ACascadeTakesOneRankLowerInTheOtherColourOrAnythingWhenEmpty) {
    table.deal(32);
    table.lay({.cascades = {{{"8#2"}, {"7#3"}, {"7#1"}, {"9#1"}, {}, {"6#4"}}}});
    const CanvasGameFreeCell& g = table.game();
    EXPECT_FALSE(g.isPiloTaulerPossible(0, &table.card("7#3")));  // red on red
    EXPECT_TRUE(g.isPiloTaulerPossible(0, &table.card("7#1")));
    EXPECT_FALSE(g.isPiloTaulerPossible(3, &table.card("7#1")));  // two ranks apart
    EXPECT_TRUE(g.isPiloTaulerPossible(4, &table.card("9#1")));
    EXPECT_TRUE(g.isPiloTaulerPossible(1, &table.card("6#4")));
}

TEST_F(FreeCellRules, AFreeCellTakesOneLooseCardWhenEmpty) {
    table.deal(33);
    table.lay({.cascades = {{{"9#1", "8#2"}}}, .cells = {"", "5#3"}});
    const CanvasGameFreeCell& g = table.game();
    EXPECT_TRUE(g.isPiloFreecellPossible(0, &table.card("8#2")));
    EXPECT_FALSE(g.isPiloFreecellPossible(1, &table.card("8#2")));
    EXPECT_FALSE(g.isPiloFreecellPossible(0, &table.card("9#1")));  // a run of two
}

TEST_F(FreeCellRules, AFoundationTakesItsOwnSuitFromTheAceUp) {
    table.deal(34);
    table.lay({.cascades = {{{"1#3"}, {"2#3"}, {"2#1", "1#2"}}}});
    const CanvasGameFreeCell& g = table.game();
    for (int pal = 1; pal <= 4; ++pal)
        EXPECT_EQ(g.isPiloFinalPossible(pal, &table.card("1#3")), pal == 3) << pal;
    EXPECT_FALSE(g.isPiloFinalPossible(3, &table.card("2#3")));
    EXPECT_FALSE(g.isPiloFinalPossible(1, &table.card("2#1")));  // covered
    table.lay({.cascades = {{{"1#3"}, {"2#3"}}}, .foundations = {{0, 0, 1}}});
    EXPECT_TRUE(g.isPiloFinalPossible(3, &table.card("2#3")));
}

}  // namespace
}  // namespace freecell::test
