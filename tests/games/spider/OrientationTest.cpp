// The Spider table in a tall and a wide window, and the table turning with the window in the
// middle of the deal, a stock deal, a completed suit's flight and a drag: every card still ends
// where the rules put it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"
#include "tests/games/cards/WindowFit.h"
#include "tests/games/spider/SpiderFixture.h"
#include "tests/games/spider/SpiderInvariants.h"

namespace spider::test {
namespace {

using cards::test::kTall;
using cards::test::kWide;
using engine::Layout;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::WindowSize;
using Cards = std::vector<std::string>;

void resize(SpiderTable& table, WindowSize size) {
    table.tree.setScreenSize(size.width, size.height);
}

// Both ends are included and the ranks go down, so run(2, 13, 2) gives twelve cards from "13#2" to
// "2#2". A `from` below `to` gives an empty list.
Cards run(int pal, int from, int to) {
    Cards out;
    for (int r = from; r >= to; --r) out.push_back(CardSpider(r, pal).ToString());
    return out;
}

// Ten face down under a king's run to the ace and two more: 25 cards, the limit.
Cards longestColumn(int pal) {
    Cards column(10, "~2#3");
    for (const std::string& c : run(pal, 13, 1)) column.push_back(c);
    // The column holds 10 + 13 = 23 cards here, so resize appends two copies of "1#2". The ten
    // copies of "2#3" are more than any mode's deck has; lay puts down such extra cards all the
    // same.
    column.resize(25, "1#2");
    return column;
}

struct WindowCase {
    // Becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    WindowSize size;
    Layout layout;
};
// GoogleTest finds this by its name and argument types, and prints the case through it when a test
// fails.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class SpiderWindow : public SpiderFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SpiderWindow, ColumnsAtTheLimitTheStockAndEightSuitsFitTheWindowWithoutOverlap) {
    resize(table, GetParam().size);
    table.deal(GamePrefSpider::PALS_4);
    // Asserted before anything is measured: a window that got the other layout would make the
    // checks below speak about the wrong table.
    ASSERT_EQ(table.tree.camera().layout(), GetParam().layout);
    table.lay({.tableau = {{longestColumn(1), {}, {}, {}, {}, {}, {}, {}, {}, longestColumn(2)}}});
    ASSERT_EQ(table.pileCards(0).size(), 25u);
    // Every suit picture shown, as at the end of a game.
    for (auto* picture : table.game().imagesPiloFinal) picture->setEnabled(true);
    EXPECT_EQ(cards::test::outsideTheWindow(table.tree), "");

    const CanvasGameSpider& g = table.game();
    const Node* stock = g.piloTapat->children().front();    // the leftmost stack
    const Node* suits = &g.imagesPiloFinal.back()->node();  // the rightmost picture
    // Only the last card of each long column goes in, because the cards within a column lie over
    // one another on purpose. Piles 0 and 9 are the outermost columns, and their last cards reach
    // furthest down.
    std::vector<const Node*> apart(g.pilonsTauler.begin(), g.pilonsTauler.end());
    apart.insert(apart.end(), {stock, suits, table.pileCards(0).back(), table.pileCards(9).back(),
                               &g.textPunts->node(), &g.textMoviments->node(), &g.textTemps->node(),
                               table.tree.findPath("CanvasGame/ButtonSound")});
    EXPECT_EQ(cards::test::overlapping(apart), "");
    // The list above holds the rightmost picture only, so the first picture is checked against the
    // stock on its own.
    EXPECT_EQ(cards::test::overlapping(
                  std::vector<const Node*>{&g.imagesPiloFinal.front()->node(), stock}),
              "");
}

// The square window pins the tie: with equal width and height the table is laid out as Portrait.
INSTANTIATE_TEST_SUITE_P(Spider, SpiderWindow,
                         ::testing::Values(WindowCase{"Tall", kTall, Layout::Portrait},
                                           WindowCase{"Wide", kWide, Layout::Landscape},
                                           WindowCase{"Square", {1000, 1000}, Layout::Portrait},
                                           WindowCase{"VeryWide", {2400, 900}, Layout::Landscape}),
                         [](const auto& info) { return std::string(info.param.name); });

using SpiderWide = SpiderFixture;

TEST_F(SpiderWide, CardsAreFarLargerThanTheUprightTableLetterboxedWouldShow) {
    resize(table, kWide);
    table.deal(GamePrefSpider::PALS_1);
    const engine::Camera& cam = table.tree.camera();
    const float shown = cam.worldToScreen(table.pile(0).worldRect()).h;
    // The height on screen of 2.9 world units if the world's full height were scaled to the height
    // of the window. The pile as really shown must be more than 1.8 times that.
    const float letterboxed = 2.9f * kWide.height / engine::Camera::kWorldSize.y;
    EXPECT_GT(shown, 1.8f * letterboxed);
}

// Checks the table's invariants after every frame from now on; the first broken one is kept.
class Watched {
  public:
    // The callback keeps `this`, so the object must stay alive and in place while the table runs
    // frames. Create it after the screen is open, since check reads the game, and before any suit
    // leaves, since the invariants count departed runs from zero.
    explicit Watched(SpiderTable& table) : invariants_(table) {
        table.afterEachFrame = [this] {
            // Once a rule is broken, check is not called again, so the text describes the first
            // bad frame and not what followed from it.
            if (broken.empty()) broken = invariants_.check();
        };
    }
    std::string broken;

  private:
    SpiderInvariants invariants_;
};

// Pile 0 is the yardstick: cards and stock stacks are compared with its size and not with fixed
// numbers, so the same check serves both layouts.
void expectSizedForTheLayout(SpiderTable& table) {
    const Vec2 size = table.pile(0).size();
    for (const Node* c : table.allCards()) EXPECT_EQ(c->size(), size) << c->name();
    for (const Node* s : table.game().piloTapat->children()) EXPECT_EQ(s->size(), size);
}

// The window turns `at` seconds into the deal: while the stock's stacks light up, while the
// rows fly, and while the tops turn.
struct DealTurn {
    double at;
    WindowSize from, to;
};
void PrintTo(const DealTurn& c, std::ostream* os) {
    *os << (c.from == kTall ? "tall to wide" : "wide to tall") << " at " << c.at << " s";
}

class SpiderTurnMidDeal : public SpiderFixture, public ::testing::WithParamInterface<DealTurn> {};

TEST_P(SpiderTurnMidDeal, LeavesTheDealWhole) {
    resize(table, GetParam().from);
    // This calls open and not deal, because open runs no frame: `at` then counts from the very
    // start of the deal.
    table.open(GamePrefSpider::PALS_2, 7);
    Watched watched(table);
    table.stepSeconds(GetParam().at);
    // Kept to prove that the turn really moved the piles. Without that check the test would also
    // pass if resize did nothing.
    const Vec3 wasAt = table.pile(3).position();
    resize(table, GetParam().to);
    EXPECT_NE(table.pile(3).position(), wasAt) << "the piles moved";
    // The two steps add up to six seconds whenever the turn comes: a turn at 0.1 s leaves 5.9 s,
    // one at 2.4 s leaves 3.6 s.
    table.stepSeconds(6 - GetParam().at);
    table.settle();
    EXPECT_EQ(watched.broken, "");
    for (int i = 0; i < 10; ++i) {
        const auto cards = table.pileCards(i);
        // Four piles of six and six of five make 54 cards, which leaves 50 of the 104 for the five
        // stacks checked below.
        ASSERT_EQ(cards.size(), i < 4 ? 6u : 5u) << "pile " << i;
        // Only the last card of a pile is face up: in a pile of six, k from 0 to 4 must be face
        // down and k = 5 face up.
        for (std::size_t k = 0; k < cards.size(); ++k)
            EXPECT_EQ(CanvasGameSpider::isCartaGirada(cards[k]), k + 1 < cards.size());
    }
    EXPECT_EQ(table.game().getNStacks(), 5);
    expectSizedForTheLayout(table);
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderTurnMidDeal,
                         ::testing::Values(DealTurn{0.1, kTall, kWide}, DealTurn{0.5, kTall, kWide},
                                           DealTurn{0.9, kWide, kTall}, DealTurn{1.6, kTall, kWide},
                                           DealTurn{2.4, kWide, kTall}));

// A row dealt from the stock, and a completed suit on its way to its picture, when the window
// turns.
struct MotionTurn {
    const char* name;
    // Seconds between the tap that starts the motion and the turn of the window.
    double at;
};
void PrintTo(const MotionTurn& c, std::ostream* os) {
    *os << c.name << " at " << c.at << " s";
}

class SpiderTurnMidMotion : public SpiderFixture,
                            public ::testing::WithParamInterface<MotionTurn> {};

// Both scenarios share one path: lay the table, tap, let the motion run for `at` seconds, turn the
// window, then settle. The end state is checked separately for each, and the sizes for both.
TEST_P(SpiderTurnMidMotion, EveryCardStillLandsWhereItWasBound) {
    const MotionTurn& c = GetParam();
    table.deal(GamePrefSpider::PALS_4);
    // The name chooses the scenario as well as labelling it; any other text runs the stock deal.
    const bool suit = std::string(c.name) == "TheCompletedSuit";
    if (suit) {
        // Pile 0 lacks only the ace, which waits alone on pile 1. Tapping it should complete the
        // suit on pile 0 and leave just the nine there.
        Cards pile0{"~9#3"};
        for (const std::string& s : run(2, 13, 2)) pile0.push_back(s);
        table.lay({.tableau = {{pile0, {"1#2"}, {"5#1"}}}});
    } else {
        // Three piles of different heights and seven empty ones, so the dealt row must land both
        // on cards and on bare piles.
        table.lay({.tableau = {{{"9#3"}, {"5#1"}, {"~7#4", "4#2"}}}});
    }
    // Watching starts after lay, so the invariants begin with the laid table and no departed suit.
    Watched watched(table);
    if (suit)
        table.tapCard(*table.pileCards(1)[0]);
    else
        table.tapStock();
    table.stepSeconds(c.at);
    resize(table, kWide);
    if (suit) {
        // The suit goes on to where its picture lies in the new layout.
        ASSERT_EQ(table.game().capaSortida->childCount(), 1u);
        // The leaving suit is a chain hanging from its king, so the layer's single child carries
        // the glide for all thirteen cards.
        auto* glide = table.game().capaSortida->child(0)->getComponent<MoveEffectTirarSpider>();
        ASSERT_NE(glide, nullptr);
        // Read after the turn, so this is the picture's place in the new layout; a glide still
        // bound for the old place would fail here.
        const Vec3 picture = table.game().imagesPiloFinal[0]->node().position();
        EXPECT_NEAR(glide->endPosition.x, picture.x, 1e-3f);
        EXPECT_NEAR(glide->endPosition.y, picture.y, 1e-3f);
    }
    table.settle(6);
    EXPECT_EQ(watched.broken, "");
    if (suit) {
        EXPECT_EQ(table.pileTexts(0), Cards{"9#3"});
        EXPECT_EQ(table.suitsShown(), 1);
    } else {
        EXPECT_EQ(table.game().getNStacks(), 4);
        for (int i = 0; i < 10; ++i) {
            const auto cards = table.pileCards(i);
            ASSERT_FALSE(cards.empty()) << "pile " << i;
            // A dealt card is measured from the card under it, or from the pile itself when it
            // landed on a bare one. Pile 2 ends with three cards, so its top must lie 0.6 below
            // the second; pile 5 ends with one, which lies exactly on the pile.
            const Vec3 below =
                cards.size() > 1 ? cards[cards.size() - 2]->position() : table.pile(i).position();
            const Vec3 top = cards.back()->position();
            EXPECT_NEAR(top.x, below.x, 1e-3f) << "pile " << i;
            EXPECT_NEAR(top.y, below.y - (cards.size() > 1 ? 0.6f : 0), 1e-3f) << "pile " << i;
        }
    }
    expectSizedForTheLayout(table);
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderTurnMidMotion,
                         ::testing::Values(MotionTurn{"TheStockDeal", 0.05},
                                           MotionTurn{"TheStockDeal", 0.3},
                                           MotionTurn{"TheCompletedSuit", 0.05},
                                           MotionTurn{"TheCompletedSuit", 0.12}),
                         [](const auto& info) {
                             // A test name cannot hold a decimal point, so the time is given in
                             // hundredths: 0.05 becomes "TheStockDeal_5". The suffix also keeps
                             // apart the cases that share a name.
                             return std::string(info.param.name) + "_" +
                                    std::to_string(static_cast<int>(info.param.at * 100));
                         });

// The window turns while the player holds a run, which is then let go on a pile or on the felt.
struct DragTurn {
    bool ontoThePile;
    WindowSize from, to;
};
void PrintTo(const DragTurn& c, std::ostream* os) {
    *os << (c.ontoThePile ? "dropped on the six" : "let go on the felt") << ", "
        << (c.from == kTall ? "tall to wide" : "wide to tall");
}

class SpiderTurnMidDrag : public SpiderFixture, public ::testing::WithParamInterface<DragTurn> {};

// The drag is made of single pointer events with a frame after each, not through the fixture's
// drag helper, so that the window can turn while the run is still held.
TEST_P(SpiderTurnMidDrag, NeverLosesTheHeldRun) {
    const DragTurn& c = GetParam();
    resize(table, c.from);
    table.deal(GamePrefSpider::PALS_1);
    table.lay({.tableau = {{{"~9#4", "5#4", "4#4"}, {"6#4"}}}});
    Watched watched(table);
    Node& five = table.card("5#4");
    auto& input = table.tree.input();
    input.pointerDown(table.screenAt(table.touchPoint(five)));
    table.step();
    const Vec2 from = table.touchPoint(five);
    // Four small moves, ending (4, -2) world units from the touch point, turn the press into a
    // drag before the window changes.
    for (int i = 1; i <= 4; ++i) {
        input.pointerMove(table.screenAt(from + Vec2{1.0f * i, -0.5f * i}));
        table.step();
    }
    ASSERT_EQ(five.parent(), table.game().capaSuperior) << "held";
    resize(table, c.to);
    // No frame has run since the turn, so the held card must take its new size within resize
    // itself.
    EXPECT_EQ(five.size(), table.pile(0).size());
    // Worked out after the turn, because pileDropPoint reads the position of the six in the new
    // layout.
    const Vec2 to = c.ontoThePile ? table.pileDropPoint(1) : Vec2{0, -6};
    for (int i = 1; i <= 4; ++i) {
        // The points run from the old touch point to the target in quarters, and i = 4 lands
        // exactly on `to`, where the pointer is released. screenAt is called afresh for each, so
        // it uses the turned window.
        input.pointerMove(table.screenAt(from + (to - from) * (i / 4.0f)));
        table.step();
    }
    input.pointerUp(table.screenAt(to));
    table.step();
    table.settle();
    EXPECT_EQ(watched.broken, "");
    if (c.ontoThePile) {
        EXPECT_EQ(table.pileTexts(1), (Cards{"6#4", "5#4", "4#4"}));
        EXPECT_EQ(table.moves(), 1);
    } else {
        // The texts carry no "~", so this checks which cards are there and in what order, not
        // which way they face.
        EXPECT_EQ(table.pileTexts(0), (Cards{"9#4", "5#4", "4#4"}));
        const Vec3 pile = table.pile(0).position(), at = five.position();
        // The five is the pile's second card, so its place is one step of 0.6 below the pile. A
        // drop that is refused must not count as a move either.
        EXPECT_NEAR(at.x, pile.x, 1e-3f) << "back in its place";
        EXPECT_NEAR(at.y, pile.y - 0.6f, 1e-3f);
        EXPECT_EQ(table.moves(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Spider, SpiderTurnMidDrag,
                         ::testing::Values(DragTurn{true, kTall, kWide},
                                           DragTurn{false, kTall, kWide},
                                           DragTurn{true, kWide, kTall},
                                           DragTurn{false, kWide, kTall}));

}  // namespace
}  // namespace spider::test
