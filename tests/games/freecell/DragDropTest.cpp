// Dragging cards and runs onto cascades, free cells and foundations; refused drops, the run that
// is too long, and the points of each kind of move.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/DraggableFreeCell.h"
#include "i18n/Idioma.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

using FreeCellDrag = FreeCellFixture;

// The sound is switched on for this deal because the test counts what is played. The count is read
// before settling, which ties the one new sound to the drop itself and not to anything that
// follows it.
TEST_F(FreeCellDrag, ARunLandsOnACascadeAsOneChainForOneMove) {
    table.deal(41, true);
    table.lay({.cascades = {{{"9#2", "8#1", "7#2"}, {"10#4"}}}, .foundations = {{1, 1, 1, 1}}});
    table.setScore(50);
    const int sounds = table.soundsPlayed();
    table.dragTo(table.card("9#2"), table.cascade(1));
    EXPECT_EQ(table.soundsPlayed(), sounds + 1);
    table.settle();
    EXPECT_EQ(table.pileTexts(table.cascade(1)),
              (std::vector<std::string>{"10#4", "9#2", "8#1", "7#2"}));
    EXPECT_TRUE(table.pileTexts(table.cascade(0)).empty());
    EXPECT_EQ(table.moves(), 1);
    EXPECT_EQ(table.score(), 49);
    const float y = table.card("10#4").position().y;
    // The run keeps its spacing below its new neighbour: 9#2 lies 0.7 under 10#4, 8#1 lies 1.4
    // under it and 7#2 lies 2.1 under it.
    EXPECT_NEAR(table.card("7#2").position().y, y - 3 * 0.7f, 1e-3f);
    EXPECT_FALSE(table.game().pilonsDropZone->activeSelf());
}

// The target is a function of the table because a drop point depends on the cards laid out, which
// do not exist yet when the cases are listed.
struct RefusedCase {
    const char* name;
    Vec2 (*target)(const FreeCellTable&);
};
// Names the case in test listings and failures.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeCellRefusedDrop : public FreeCellFixture,
                            public ::testing::WithParamInterface<RefusedCase> {};

// The run is 8#1 with 7#2 on it. Nothing is stepped or settled after the drag, so parent,
// positions, handler and drop zones must already be as they were when the drag returns; a return
// by glide would fail here.
TEST_P(FreeCellRefusedDrop, PutsTheRunBackAtOnceWithoutAMove) {
    table.deal(42);
    table.lay({.cascades = {{{"9#2", "8#1", "7#2"}, {"9#4"}, {"10#3"}}},
               .cells = {"2#4"},
               .foundations = {{1, 1, 1, 1}}});
    Node& run = table.card("8#1");
    const Vec3 was = run.position(), onTop = table.card("7#2").position();
    table.drag(table.touchPoint(run), GetParam().target(table));
    EXPECT_EQ(run.parent(), &table.card("9#2"));
    EXPECT_EQ(run.position(), was);
    EXPECT_EQ(table.card("7#2").position(), onTop);
    EXPECT_FALSE(table.game().pilonsDropZone->activeSelf());
    EXPECT_EQ(table.moves(), 0);
    EXPECT_FALSE(table.moving());
    EXPECT_TRUE(table.handled(run));
}

// The table gives these cases a single obstacle where it can: 9#4 has the right rank but the
// colour of 8#1, 10#3 has the other colour but is one rank too high, and cell 1 is empty (2#4 is
// in cell 0), so it refuses the run for being two cards.
INSTANTIATE_TEST_SUITE_P(
    FreeCell, FreeCellRefusedDrop,
    ::testing::Values(RefusedCase{"OutsideEveryZone",
                                  [](const FreeCellTable&) {
                                      return Vec2{0, -17};
                                  }},
                      RefusedCase{"OnTheSameColour",
                                  [](const FreeCellTable& t) { return t.dropPoint(t.cascade(1)); }},
                      RefusedCase{"OnAWrongRank",
                                  [](const FreeCellTable& t) { return t.dropPoint(t.cascade(2)); }},
                      RefusedCase{"ARunOnAFreeCell",
                                  [](const FreeCellTable& t) { return t.dropPoint(t.cell(1)); }},
                      RefusedCase{
                          "ARunOnAFoundation",
                          [](const FreeCellTable& t) { return t.dropPoint(t.foundation(0)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// By rank and colour 9#2 fits on 10#1, so its length alone stands in the way. All four cells are
// taken, and cascade 7, empty in the list, receives the unnamed cards and offers no free place
// either.
TEST_F(FreeCellDrag, ARunTooLongFliesBackWithTheReason) {
    table.deal(43);
    // No free cell and no empty cascade: one card at a time.
    table.lay(
        {.cascades = {{{"9#2", "8#1"}, {"10#1"}, {"9#3"}, {"2#4"}, {"3#4"}, {"4#4"}, {"5#4"}, {}}},
         .cells = {"6#4", "7#4", "8#4", "10#4"},
         .foundations = {{1, 1, 1, 1}},
         .sparePile = 7});
    // The expected message is in English, so the translations have to be loaded before the drop
    // creates the toast.
    i18n::Idioma::updateTranslations(table.prefs);
    Node& run = table.card("9#2");
    const Vec3 was = run.position();
    table.dragTo(run, table.cascade(1));
    EXPECT_EQ(run.parent(), &table.cascade(0));
    EXPECT_EQ(run.position(), was);
    EXPECT_EQ(table.moves(), 0);
    const Node* toast = table.tree.findByTag("Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->find("Toast/TextToast")->getComponent<engine::ui::Text>()->text(),
              "You can only move 1 card at a time: there are no free places.");
    // It stays five seconds.
    table.stepSeconds(4.9);
    // The two waits straddle the limit: still there after 4.9 s, gone after 4.9 + 0.2 = 5.1 s.
    EXPECT_NE(table.tree.findByTag("Toast"), nullptr);
    table.stepSeconds(0.2);
    EXPECT_EQ(table.tree.findByTag("Toast"), nullptr);
    // The single card on top may go.
    table.dragTo(table.card("8#1"), table.cascade(2));
    table.settle();
    EXPECT_EQ(table.pileTexts(table.cascade(2)), (std::vector<std::string>{"9#3", "8#1"}));
}

struct TextCase {
    int limit;
    const char* text;
};
// Names the case in test listings and failures.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "limit " << c.limit;
}

class FreeCellRunTooLongText : public FreeCellFixture,
                               public ::testing::WithParamInterface<TextCase> {};

// Calls the static text function directly. No screen is opened; the table serves only for its
// preferences.
TEST_P(FreeCellRunTooLongText, NamesTheCardsThatMayMoveAndTheFreePlaces) {
    i18n::Idioma::updateTranslations(table.prefs);
    EXPECT_EQ(CanvasGameFreeCell::maxCardsMoveText(table.prefs, GetParam().limit), GetParam().text);
}

// The places named are the limit less one: 1 card means none, 2 cards mean 1 place, 5 cards mean
// 4. These limits also cover the three wordings: no place, the singular and the plural.
INSTANTIATE_TEST_SUITE_P(
    English, FreeCellRunTooLongText,
    ::testing::Values(TextCase{1, "You can only move 1 card at a time: there are no free places."},
                      TextCase{2, "You can move at most 2 cards: there is 1 free place."},
                      TextCase{5, "You can move at most 5 cards: there are 4 free places."}),
    [](const auto& info) { return "Limit" + std::to_string(info.param.limit); });

// The target is the pile node, not the card on top of it, so that it serves both for the drop and
// for checking where the card ended. The points are the change in score, not the total.
struct PointsCase {
    const char* name;
    TableLayout layout;
    const char* moved;
    Node& (*target)(const FreeCellTable&);
    int points;
};
// Names the case in test listings and failures.
void PrintTo(const PointsCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeCellPoints : public FreeCellFixture, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(FreeCellPoints, EachKindOfMoveCountsOneMoveAndItsPoints) {
    table.deal(44);
    table.lay(GetParam().layout);
    // Starting from 50 leaves room for the largest loss: 50 - 20 = 30, so the floor at zero cannot
    // hide a wrong amount.
    table.setScore(50);
    Node& card = table.card(GetParam().moved);
    Node& target = GetParam().target(table);
    table.dragTo(card, target);
    table.settle();
    // Compares piles, since a card moved to a cascade has the card below it as parent: 7#2 hangs
    // from 8#1, not from cascade 1. Checked after settling, it also shows that no automatic move
    // took the card away again.
    EXPECT_EQ(table.game().getPiloPare(&card), &target);
    EXPECT_EQ(table.score(), 50 + GetParam().points);
    EXPECT_EQ(table.moves(), 1);
}

// Foundation k takes suit k + 1, so 3#2 belongs on foundation 1. The layout holds that suit up to
// 2 when the card is to arrive and up to 3 when it is to leave.
INSTANTIATE_TEST_SUITE_P(
    FreeCell, FreeCellPoints,
    ::testing::Values(PointsCase{"CascadeToCascade",
                                 {.cascades = {{{"7#2"}, {"8#1"}}}, .foundations = {{1, 1, 1, 1}}},
                                 "7#2",
                                 [](const FreeCellTable& t) -> Node& { return t.cascade(1); },
                                 -1},
                      PointsCase{"CascadeToFreeCell",
                                 {.cascades = {{{"7#2"}}}, .foundations = {{1, 1, 1, 1}}},
                                 "7#2",
                                 [](const FreeCellTable& t) -> Node& { return t.cell(2); },
                                 -1},
                      PointsCase{"CascadeToFoundation",
                                 {.cascades = {{{"3#2"}}}, .foundations = {{1, 2, 1, 1}}},
                                 "3#2",
                                 [](const FreeCellTable& t) -> Node& { return t.foundation(1); },
                                 20},
                      PointsCase{"FoundationToCascade",
                                 {.cascades = {{{"4#1"}}}, .foundations = {{1, 3, 1, 1}}},
                                 "3#2",
                                 [](const FreeCellTable& t) -> Node& { return t.cascade(0); },
                                 -20},
                      PointsCase{"FoundationToFreeCell",
                                 {.foundations = {{1, 3, 1, 1}}},
                                 "3#2",
                                 [](const FreeCellTable& t) -> Node& { return t.cell(0); },
                                 -20}),
    [](const auto& info) { return std::string(info.param.name); });

// Taking 3#2 down from a score of 5 would give 5 - 20 = -15, and 0 is shown. Putting it back gives
// 0 + 20 = 20; a hidden -15 would have given 5.
TEST_F(FreeCellDrag, TheScoreNeverShowsANegativeValue) {
    table.deal(45);
    table.lay({.cascades = {{{"4#1"}}}, .foundations = {{1, 3, 1, 1}}});
    table.setScore(5);
    table.dragTo(table.card("3#2"), table.cascade(0));
    table.settle();
    EXPECT_EQ(table.score(), 0);
    // A card put on a foundation gains its 20 from 0 too.
    table.dragTo(table.card("3#2"), table.foundation(1));
    table.settle();
    EXPECT_EQ(table.score(), 20);
}

// The tap counts as one move and takes the handlers off the whole table. The drag of 9#4 to an
// empty cell would be legal at rest, so a count still at 1 shows that it was ignored.
TEST_F(FreeCellDrag, NoCardAnswersWhileOneGlidesAndTheHandlersReturnAfterwards) {
    table.deal(46);
    table.lay({.cascades = {{{"7#2"}, {"8#1"}, {"9#4"}}}, .foundations = {{1, 1, 1, 1}}});
    table.tapCard(table.card("7#2"));
    EXPECT_TRUE(table.game().allDraggables().empty());
    // A drag during the glide does nothing.
    table.dragTo(table.card("9#4"), table.cell(0));
    EXPECT_EQ(table.moves(), 1);
    while (table.moving()) table.step();
    // Landing and getting the handlers back are separate steps: on the frame where the last card
    // stops there are still none, and they must be back within the next 0.25 s.
    EXPECT_TRUE(table.game().allDraggables().empty());
    table.stepSeconds(0.25);
    EXPECT_TRUE(table.handled(table.card("9#4")));
    EXPECT_TRUE(table.handled(table.card("7#2")));
}

// The ace in the cell can rise because foundation 2 is empty. The wait of 0.45 s ends shortly
// before that, so the press on 9#4 comes while it still has its handler.
TEST_F(FreeCellDrag, ACardHeldWhenTheHandlersGoReturnsToWhereTheDragBegan) {
    table.deal(47);
    // 1#3 in a cell rises by itself half a second after the move of 7#2 ...
    table.lay({.cascades = {{{"7#2"}, {"8#1"}, {"9#4"}}},
               .cells = {"1#3"},
               .foundations = {{1, 1, 0, 1}}});
    table.dragTo(table.card("7#2"), table.cascade(1));
    table.stepSeconds(0.45);
    // ... while the player holds 9#4 away from its place.
    Node& held = table.card("9#4");
    const Vec3 was = held.position();
    // The input is driven by hand because the pointer must stay down while the ace rises, and the
    // drag helper covers the whole gesture up to the release.
    table.tree.input().pointerDown(table.screenAt(table.touchPoint(held)));
    table.step();
    for (int i = 1; i <= 30; ++i) {
        // The 30 frames last 0.5 s, enough to pass the moment of the rise. The point is taken
        // afresh from the card's current place on each pass, always 0.2 below it.
        table.tree.input().pointerMove(table.screenAt(table.touchPoint(held) + Vec2{0, -0.2f}));
        table.step();
    }
    EXPECT_EQ(table.game().getPiloPare(&table.card("1#3")), &table.foundation(2));
    EXPECT_EQ(held.position(), was);
    // The card is already back while the pointer is down. The late release far from it must
    // neither move it nor leave the drop zones active.
    table.tree.input().pointerUp(table.screenAt({0, -15}));
    table.settle();
    EXPECT_EQ(held.position(), was);
    EXPECT_FALSE(table.game().pilonsDropZone->activeSelf());
}

}  // namespace
}  // namespace freecell::test
