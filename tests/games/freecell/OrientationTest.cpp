// The FreeCell table in a tall and a wide window, and the table turning with the window in the
// middle of a deal, a glide, the automatic moves and a drag: every card still ends where the
// rules put it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/ui/Text.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "tests/games/cards/WindowFit.h"
#include "tests/games/freecell/FreeCellFixture.h"
#include "tests/games/freecell/TableInvariants.h"

namespace freecell::test {
namespace {

using cards::test::kTall;
using cards::test::kWide;
using engine::Layout;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::WindowSize;

// Sets the window size on the scene tree and checks what the FreeCell table makes of it, at rest
// and in motion. The tests at rest lay out or deal a table, then measure overlaps, window edges
// and card height. The turning tests start a deal, a glide or a drag, change the size partway, let
// the table settle and compare the piles with what the same play gives without a turn. In these a
// Watched object checks the invariants after each frame, so it has to exist before the motion
// under test begins. Positions on screen depend on the current camera, so drop targets are worked
// out after the turn.
void resize(FreeCellTable& table, WindowSize size) {
    table.tree.setScreenSize(size.width, size.height);
}

// Every card where the rules allow it, cascade 0 the longest there can be: seven dealt cards
// under a king's run down to the two, 19 cards.
TableLayout longestCascade() {
    // The four aces lie in the free cells, which leaves the two as the lowest card that can end
    // the run on cascade 0.
    TableLayout t{.cells = {"1#1", "1#2", "1#3", "1#4"}, .sparePile = -1};
    // Marks the cards already placed, at index (pal - 1) * 13 + numero - 1: 1#1 is 0 and 13#4 is
    // 51. The last loop deals only unmarked cards, so no card is laid twice.
    std::vector<bool> named(53, false);
    auto take = [&](int numero, int pal) {
        named[static_cast<std::size_t>((pal - 1) * 13 + numero - 1)] = true;
        return CardFreeCell(numero, pal).ToString();
    };
    // The aces are already in the layout's cells; taking them here only marks them, and the
    // returned text is dropped.
    for (int pal = 1; pal <= 4; ++pal) take(1, pal);
    // Seven cards of pal 3, from 3 to 9. The run below uses only pals 1 and 2, so the two parts
    // share no card.
    for (int numero = 3; numero <= 9; ++numero) t.cascades[0].push_back(take(numero, 3));
    // The pal alternates with the rank: 13 % 2 is 1, giving 13#1, then 12#2, 11#1 and so on down
    // to 2#2. These twelve cards on top of the seven make 19.
    for (int numero = 13; numero >= 2; --numero)
        t.cascades[0].push_back(take(numero, 2 - numero % 2));
    // The 29 cards left go round cascades 1 to 7, and next % 7 + 1 turns 7 back into 1. Cascade 1
    // gets five cards and the others four; cascade 0 is never added to.
    int next = 1;
    for (int pal = 1; pal <= 4; ++pal)
        for (int numero = 1; numero <= 13; ++numero)
            if (!named[static_cast<std::size_t>((pal - 1) * 13 + numero - 1)]) {
                t.cascades[static_cast<std::size_t>(next)].push_back(take(numero, pal));
                next = next % 7 + 1;
            }
    return t;
}

// A window size and the layout the camera has to choose for it. A square window counts as
// portrait.
struct WindowCase {
    const char* name;
    WindowSize size;
    Layout layout;
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeCellWindow : public FreeCellFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(FreeCellWindow, TheLongestCascadeAndEveryThingFitTheWindowWithoutOverlap) {
    resize(table, GetParam().size);
    table.deal(5);
    // Stops here if the camera chose the other layout, since the measurements below would then
    // describe the wrong table.
    ASSERT_EQ(table.tree.camera().layout(), GetParam().layout);
    table.lay(longestCascade());
    ASSERT_EQ(table.pileCards(table.cascade(0)).size(), 19u);
    EXPECT_EQ(cards::test::outsideTheWindow(table.tree), "");

    const CanvasGameFreeCell& g = table.game();
    // Things that must not touch one another: the pile nodes themselves, the three counters and
    // the sound switch. The cards lying on the piles are not in this list.
    std::vector<const Node*> apart;
    for (auto* piles : {&g.pilonsTauler, &g.pilonsFreecell, &g.pilonsFinal})
        apart.insert(apart.end(), piles->begin(), piles->end());
    apart.push_back(&g.textPunts->node());
    apart.push_back(&g.textMoviments->node());
    apart.push_back(&g.textTemps->node());
    apart.push_back(table.tree.findPath("CanvasGame/ButtonSound"));
    EXPECT_EQ(cards::test::overlapping(apart), "");
    // The longest cascade's top card keeps clear of the counters and the sound switch.
    const Node* top = table.pileCards(table.cascade(0)).back();
    EXPECT_EQ(cards::test::overlapping(
                  std::vector<const Node*>{top, &g.textPunts->node(), &g.textTemps->node()}),
              "");
}

INSTANTIATE_TEST_SUITE_P(FreeCell, FreeCellWindow,
                         ::testing::Values(WindowCase{"Tall", kTall, Layout::Portrait},
                                           WindowCase{"Wide", kWide, Layout::Landscape},
                                           WindowCase{"Square", {1000, 1000}, Layout::Portrait},
                                           WindowCase{"VeryWide", {2400, 900}, Layout::Landscape}),
                         [](const auto& info) { return std::string(info.param.name); });

using FreeCellWide = FreeCellFixture;

TEST_F(FreeCellWide, CardsAreFarLargerThanTheUprightTableLetterboxedWouldShow) {
    resize(table, kWide);
    table.deal(5);
    const engine::Camera& cam = table.tree.camera();
    const float shown = cam.worldToScreen(table.cascade(0).worldRect()).h;
    // Fitting the world's full height into the window gives kWide.height / kWorldSize.y pixels per
    // unit. A height of 3.68 units at that scale is what the card shown now has to beat by more
    // than 1.8 times.
    const float letterboxed = 3.68f * kWide.height / engine::Camera::kWorldSize.y;
    EXPECT_GT(shown, 1.8f * letterboxed);
}

// Checks the table's invariants after every frame from now on; the first broken one is kept.
class Watched {
  public:
    // The callback keeps the address of this object, so a Watched must stay in place for as long
    // as the table runs frames.
    explicit Watched(FreeCellTable& table) : invariants_(table) {
        table.afterEachFrame = [this] {
            // An empty string means that nothing is broken. Once a fault is stored the check is no
            // longer run, so later frames cannot replace the first message.
            if (broken.empty()) broken = invariants_.check();
        };
    }
    std::string broken;

  private:
    TableInvariants invariants_;
};

// Every card lies in a pile, sized as the piles of the layout in use.
void expectSizedForTheLayout(FreeCellTable& table) {
    const Vec2 size = table.cascade(0).size();
    for (const Node* c : table.allCards()) EXPECT_EQ(c->size(), size) << c->name();
}

// The window turns `at` seconds into the deal.
struct DealTurn {
    double at;
    WindowSize from, to;
    // Used by the rows that give no seed of their own.
    std::uint32_t seed = 21;
};
void PrintTo(const DealTurn& c, std::ostream* os) {
    *os << (c.from == kTall ? "tall to wide" : "wide to tall") << " at " << c.at << " s, seed "
        << c.seed;
}

class FreeCellTurnMidDeal : public FreeCellFixture,
                            public ::testing::WithParamInterface<DealTurn> {};

// Watching starts before the table opens, so the frames of the deal before the turn are checked
// too.
TEST_P(FreeCellTurnMidDeal, LeavesTheDealWhole) {
    Watched watched(table);
    resize(table, GetParam().from);
    table.open(GetParam().seed);
    table.stepSeconds(GetParam().at);
    const Vec3 wasAt = table.cascade(3).position();
    resize(table, GetParam().to);
    // No frame runs between the resize and this check, so the piles have to move within the resize
    // itself.
    EXPECT_NE(table.cascade(3).position(), wasAt) << "the piles moved";
    // The time before and after the turn adds up to 4.5 s in each case: a turn at 2.6 s leaves 1.9
    // s.
    table.stepSeconds(4.5 - GetParam().at);
    table.settle();
    EXPECT_EQ(watched.broken, "");
    // Six or seven cards in each cascade and 52 in all leave only one split: four cascades of
    // seven and four of six.
    std::size_t dealt = 0;
    for (int i = 0; i < 8; ++i) {
        const std::size_t n = table.pileCards(table.cascade(i)).size();
        EXPECT_TRUE(n == 6 || n == 7) << "cascade " << i << " holds " << n;
        dealt += n;
    }
    EXPECT_EQ(dealt, 52u);
    expectSizedForTheLayout(table);
    // The score a new deal starts with, so the turn has cost or earned nothing.
    EXPECT_EQ(table.score(), 200);
}

INSTANTIATE_TEST_SUITE_P(
    FreeCell, FreeCellTurnMidDeal,
    ::testing::Values(DealTurn{0.05, kTall, kWide}, DealTurn{1.3, kTall, kWide},
                      DealTurn{2.6, kWide, kTall}, DealTurn{3.4, kWide, kTall},
                      // Late in the deal, the last cards still flying.
                      DealTurn{110 / 60.0, kTall, kWide, 1}, DealTurn{104 / 60.0, kTall, kWide, 2},
                      DealTurn{150 / 60.0, kTall, kWide, 3}, DealTurn{110 / 60.0, kWide, kTall, 1},
                      DealTurn{125 / 60.0, kWide, kTall, 3}));

// The window turns while a tapped card glides, or while the aces rise by themselves after a
// move (half a second apart, each on its own glide).
struct MotionTurn {
    // Also picks the motion: TheTappedNine taps the nine, and any other name drags it.
    const char* name;
    double at;  // seconds into the motion
};
void PrintTo(const MotionTurn& c, std::ostream* os) {
    *os << c.name << " at " << c.at << " s";
}

class FreeCellTurnMidMotion : public FreeCellFixture,
                              public ::testing::WithParamInterface<MotionTurn> {};

TEST_P(FreeCellTurnMidMotion, EveryCardStillLandsOnItsPile) {
    const MotionTurn& c = GetParam();
    table.deal(52);
    // The nine has one cascade to go to, the ten on cascade 3, so the tap and the drag end alike.
    // The aces are loose on cascades 0, 1 and 4 and in a cell, ready to rise after the move.
    table.lay({.cascades = {{{"1#2"}, {"1#4"}, {"9#2"}, {"10#1"}, {"1#1"}}}, .cells = {"1#3"}});
    Watched watched(table);
    if (std::string(c.name) == "TheTappedNine")
        table.tapCard(table.card("9#2"));
    else
        table.dragTo(table.card("9#2"), table.cascade(3));
    table.stepSeconds(c.at);
    resize(table, kWide);
    table.settle(6);
    EXPECT_EQ(watched.broken, "");
    EXPECT_EQ(table.pileTexts(table.cascade(3)), (std::vector<std::string>{"10#1", "9#2"}));
    // Foundation k holds pal k + 1, so each must end with exactly its own ace, in both motions.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(table.pileTexts(table.foundation(k)),
                  std::vector<std::string>{CardFreeCell(1, k + 1).ToString()})
            << "foundation " << k;
    expectSizedForTheLayout(table);
}

INSTANTIATE_TEST_SUITE_P(FreeCell, FreeCellTurnMidMotion,
                         ::testing::Values(MotionTurn{"TheTappedNine", 0.02},
                                           MotionTurn{"TheTappedNine", 0.1},
                                           MotionTurn{"TheRisingAces", 0.55},
                                           MotionTurn{"TheRisingAces", 1.1},
                                           MotionTurn{"TheRisingAces", 1.52}),
                         [](const auto& info) {
                             // Test names must be unique and may not hold a dot, so the time is
                             // added in hundredths of a second: 0.55 gives TheRisingAces_55.
                             return std::string(info.param.name) + "_" +
                                    std::to_string(static_cast<int>(info.param.at * 100));
                         });

// The window turns while the player holds a run, which is then let go on a cascade or on the
// felt.
struct DragTurn {
    bool ontoTheCascade;
    WindowSize from, to;
};
void PrintTo(const DragTurn& c, std::ostream* os) {
    *os << (c.ontoTheCascade ? "dropped on the ten" : "let go on the felt") << ", "
        << (c.from == kTall ? "tall to wide" : "wide to tall");
}

class FreeCellTurnMidDrag : public FreeCellFixture,
                            public ::testing::WithParamInterface<DragTurn> {};

TEST_P(FreeCellTurnMidDrag, NeverLosesTheHeldRun) {
    const DragTurn& c = GetParam();
    resize(table, c.from);
    table.deal(41);
    table.lay({.cascades = {{{"9#2", "8#1", "7#2"}, {"10#4"}}}, .foundations = {{1, 1, 1, 1}}});
    Watched watched(table);
    Node& nine = table.card("9#2");
    auto& input = table.tree.input();
    input.pointerDown(table.screenAt(table.touchPoint(nine)));
    table.step();
    const Vec2 from = table.touchPoint(nine);
    // Four small moves with the button down, ending 4 units right and 2 down, turn the press into
    // a drag.
    for (int i = 1; i <= 4; ++i) {
        input.pointerMove(table.screenAt(from + Vec2{1.0f * i, -0.5f * i}));
        table.step();
    }
    // The drop zones are active only while a run is held, so this proves the drag began before the
    // window turns.
    ASSERT_TRUE(table.game().pilonsDropZone->activeSelf()) << "held";
    resize(table, c.to);
    // Checked before any frame runs: the held card takes the new layout's size at once, like the
    // piles.
    EXPECT_EQ(nine.size(), table.cascade(0).size());
    // The player goes on from where the pointer now lies to the target of the new layout.
    const Vec2 to = c.ontoTheCascade ? table.dropPoint(table.cascade(1)) : Vec2{0, -10};
    // Goes there in quarters, the last one reaching the target, so the release below happens where
    // the pointer already is.
    for (int i = 1; i <= 4; ++i) {
        input.pointerMove(table.screenAt(from + (to - from) * (i / 4.0f)));
        table.step();
    }
    input.pointerUp(table.screenAt(to));
    table.step();
    table.settle();
    EXPECT_EQ(watched.broken, "");
    const std::vector<std::string> run{"9#2", "8#1", "7#2"};
    if (c.ontoTheCascade) {
        EXPECT_EQ(table.pileTexts(table.cascade(1)),
                  (std::vector<std::string>{"10#4", "9#2", "8#1", "7#2"}));
        EXPECT_EQ(table.moves(), 1);
    } else {
        EXPECT_EQ(table.pileTexts(table.cascade(0)), run);
        // The nine is the lowest card of cascade 0, so its own place is the position of the pile
        // in the new layout, not the spot it was lifted from.
        const Vec3 pile = table.cascade(0).position(), at = nine.position();
        EXPECT_NEAR(at.x, pile.x, 1e-3f) << "back in its place";
        EXPECT_NEAR(at.y, pile.y, 1e-3f);
        // A run that returns to its pile does not count as a move.
        EXPECT_EQ(table.moves(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FreeCell, FreeCellTurnMidDrag,
                         ::testing::Values(DragTurn{true, kTall, kWide},
                                           DragTurn{false, kTall, kWide},
                                           DragTurn{true, kWide, kTall},
                                           DragTurn{false, kWide, kTall}));

}  // namespace
}  // namespace freecell::test
