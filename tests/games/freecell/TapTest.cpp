// Where a tapped card goes, and the cards that rise to the foundations by themselves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Node.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {
namespace {

using engine::Node;

// One table position, the card to tap and what must come of it.
struct TapCase {
    const char* name;
    TableLayout layout;
    const char* tapped;
    // A function rather than a node, because the cases are built before any table exists; the test
    // calls it once the layout is down.
    Node& (*target)(const FreeCellTable&);
    // How far the move counter must have gone after the tap, 0 when the card has nowhere to go.
    int moves;
};
// Names the case in test listings and failures.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings the gtest base class, so only the parameter interface is added to it.
class FreeCellTap : public FreeCellFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(FreeCellTap, SendsTheCardToTheFirstPlaceInTheTablesOrder) {
    table.deal(51);
    table.lay(GetParam().layout);
    Node& card = table.card(GetParam().tapped);
    table.tapCard(card);
    // Lets the movement finish before the pile and the counter are read.
    table.settle();
    // Compares node addresses, so the card must be in that very pile, not in one like it.
    EXPECT_EQ(table.game().getPiloPare(&card), &GetParam().target(table));
    EXPECT_EQ(table.moves(), GetParam().moves);
}

// Cascades 0, 1 and 4 hold fillers no card here fits; 7 holds the spare cards, a king on top.
constexpr std::array<int, 4> kAcesUp{1, 1, 1, 1};

// The tapped card mostly starts in cascade 3 and the search runs downward: 2, 1, 0, then round to
// 7, 6, 5, 4. In the first case 8#1 in 2 therefore beats 8#4 in 6; in the second, 6 beats 5. A
// fitting card wins over an empty cascade even when the empty one comes earlier in that order, and
// a foundation wins over both. Free cells come last, and a card already in cell 1 tries 2 and 3
// before wrapping to 0. Each layout offers a rival place wherever the order is what is tested.
INSTANTIATE_TEST_SUITE_P(
    FreeCell, FreeCellTap,
    ::testing::Values(
        TapCase{"DownwardFromItsOwnPile",
                {.cascades = {{{"3#4"}, {"4#4"}, {"8#1"}, {"7#2"}, {"5#4"}, {"9#1"}, {"8#4"}}},
                 .foundations = kAcesUp},
                "7#2",
                [](const FreeCellTable& t) -> Node& { return t.cascade(2); },
                1},
        TapCase{"WrappingPastPileZero",
                {.cascades = {{{"3#4"}, {"4#4"}, {"9#1"}, {"7#2"}, {"5#4"}, {"8#4"}, {"8#1"}}},
                 .foundations = kAcesUp},
                "7#2",
                [](const FreeCellTable& t) -> Node& { return t.cascade(6); },
                1},
        TapCase{"ACardPileBeforeAnEmptyOne",
                {.cascades = {{{}, {"4#4"}, {"3#4"}, {"7#2"}, {"5#4"}, {"8#1"}, {"9#1"}}},
                 .foundations = kAcesUp},
                "7#2",
                [](const FreeCellTable& t) -> Node& { return t.cascade(5); },
                1},
        TapCase{
            "TheFoundationFirst",
            {.cascades = {{{"3#4"}, {"4#4"}, {"3#1"}, {"2#2"}, {"5#4"}}}, .foundations = kAcesUp},
            "2#2",
            [](const FreeCellTable& t) -> Node& { return t.foundation(1); },
            1},
        TapCase{"AFreeCellWhenNoPileTakesIt",
                {.cascades = {{{"3#4"}, {"4#4"}, {"6#1"}, {"7#2"}, {"5#4"}, {"9#1"}, {"6#3"}}},
                 .foundations = kAcesUp},
                "7#2",
                [](const FreeCellTable& t) -> Node& { return t.cell(0); },
                1},
        TapCase{"AFreeCellCardToTheNextEmptyCell",
                {.cascades = {{{"3#4"}, {"4#4"}, {"6#1"}, {"5#2"}, {"5#4"}, {"9#1"}, {"6#3"}}},
                 .cells = {"", "7#2"},
                 .foundations = kAcesUp},
                "7#2",
                [](const FreeCellTable& t) -> Node& { return t.cell(2); },
                1},
        TapCase{"AFreeCellCardWrappingToCellZero",
                {.cascades = {{{"3#4"}, {"4#4"}, {"6#1"}, {"5#2"}, {"5#4"}, {"9#1"}, {"6#3"}}},
                 .cells = {"", "7#2", "9#3", "10#3"},
                 .foundations = kAcesUp},
                "7#2",
                [](const FreeCellTable& t) -> Node& { return t.cell(0); },
                1},
        TapCase{"NowhereWithEveryCellTaken",
                {.cascades = {{{"3#4"}, {"4#4"}, {"6#1"}, {"7#2"}, {"5#4"}, {"9#1"}, {"6#3"}}},
                 .cells = {"9#3", "10#3", "11#3", "12#3"},
                 .foundations = kAcesUp},
                "7#2",
                [](const FreeCellTable& t) -> Node& { return t.cascade(3); },
                0},
        TapCase{"AFoundationCardDownToAPile",
                {.cascades = {{{"3#4"}, {"4#4"}, {"6#1"}, {"5#2"}, {"5#4"}, {"9#1"}, {"4#1"}}},
                 .foundations = {{1, 3, 1, 1}}},
                "3#2",
                [](const FreeCellTable& t) -> Node& { return t.cascade(6); },
                1}),
    [](const auto& info) { return std::string(info.param.name); });

using FreeCellAutomatic = FreeCellFixture;

// Four aces lie open, three on cascades and one in a cell. The drag of 9#2 onto 10#1 is the move
// that sets them rising.
TEST_F(FreeCellAutomatic, AcesOnTopRiseOneByOneHalfASecondApart) {
    table.deal(52);
    table.lay({.cascades = {{{"1#2"}, {"1#4"}, {"9#2"}, {"10#1"}, {"1#1"}}}, .cells = {"1#3"}});
    table.dragTo(table.card("9#2"), table.cascade(3));
    // Counts the cards on all four foundations together, so it tells how many have risen but not
    // which.
    auto up = [&] {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += CanvasGameFreeCell::cardCount(&table.foundation(k));
        return n;
    };
    // The checks fall 0.48, 0.53, 0.98 and 1.03 seconds after the drag, just either side of the
    // half second and the full second, so a rise that comes early or late, or two at once, fails.
    table.stepSeconds(0.48);
    EXPECT_EQ(up(), 0);
    table.stepSeconds(0.05);
    EXPECT_EQ(up(), 1);
    // Suit 2 belongs to foundation 1, as foundations count from 0 and suits from 1.
    EXPECT_EQ(table.game().getPiloPare(&table.card("1#2")), &table.foundation(1));
    table.stepSeconds(0.45);
    EXPECT_EQ(up(), 1);
    table.stepSeconds(0.05);
    EXPECT_EQ(up(), 2);
    table.settle(4);
    // Cascades in order, then the free cell.
    EXPECT_EQ(up(), 4);
    // The drag counts one move and each risen ace another: 1 + 4 = 5.
    EXPECT_EQ(table.moves(), 5);
}

// The foundations stand at 3, 3, 4 and 5, so the lowest is 3 and only a 4 may rise. 5#3 and 6#4
// would each fit their own foundation, yet must wait. When 4#1 goes up the foundations read 4, 3,
// 4, 5: the lowest is still 3, so the other two stay.
TEST_F(FreeCellAutomatic, OnlyTheRankAboveTheLowestFoundationRises) {
    table.deal(53);
    table.lay({.cascades = {{{"5#3"}, {"6#4"}, {"9#2"}, {"10#1"}, {"4#1"}}},
               .foundations = {{3, 3, 4, 5}}});
    table.dragTo(table.card("9#2"), table.cascade(3));
    table.settle(4);
    EXPECT_EQ(table.game().getPiloPare(&table.card("4#1")), &table.foundation(0));
    EXPECT_EQ(table.game().getPiloPare(&table.card("5#3")), &table.cascade(0));
    EXPECT_EQ(table.game().getPiloPare(&table.card("6#4")), &table.cascade(1));
}

TEST_F(FreeCellAutomatic, ACardJustTakenDownDoesNotRiseInTheStepItStarted) {
    table.deal(54);
    // With 3#4 taken down the foundations all stand at 2, so a 3 is just the rank that may rise.
    // Only its having been moved in this step keeps it on 4#2.
    table.lay({.cascades = {{{"4#2"}}}, .foundations = {{2, 2, 2, 3}}});
    table.dragTo(table.card("3#4"), table.cascade(0));
    // Waits three times the half-second interval, long enough for a wrong rise to show.
    table.stepSeconds(1.5);
    table.settle();
    EXPECT_EQ(table.game().getPiloPare(&table.card("3#4")), &table.cascade(0));
    // A later move's step may send it up.
    table.dragTo(table.card("3#4"), table.cell(0));
    table.settle(4);
    EXPECT_EQ(table.game().getPiloPare(&table.card("3#4")), &table.cell(0));
}

}  // namespace
}  // namespace freecell::test
