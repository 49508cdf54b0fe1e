// The table and its settings in a tall and a wide window, and the table turning with the window
// in the middle of a deal, a glide and a drag: every card still ends where the rules put it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasGame.h"
#include "tests/games/klondike/KlondikeFixture.h"
#include "tests/games/klondike/TableInvariants.h"

namespace klondike::test {
namespace {

using engine::Layout;
using engine::Node;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::WindowSize;

constexpr WindowSize kTall{1080, 1920}, kWide{1920, 1080};

// The new layout applies within this call; the tests read changed positions and card sizes
// straight after it, before a frame has run.
void resize(KlondikeTable& table, WindowSize size) {
    table.tree.setScreenSize(size.width, size.height);
}

// Visible nodes whose rectangle leaves the world area the window shows.
std::string outsideTheWindow(const engine::SceneTree& tree) {
    // The world is centred on the origin, so half its size is the limit on each side.
    const Vec2 half = tree.camera().worldSize() * 0.5f;
    // The paths are collected instead of returning a bool, so that a comparison with "" prints
    // each node that sticks out.
    std::string out;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            const Rect r = n.worldRect();
            // Nodes without an area, such as pure groups, show nothing that could leave the
            // window.
            if (r.w <= 0 || r.h <= 0) return;
            // Absorbs float rounding for parts that lie exactly on the edge.
            constexpr float kSlack = 1e-3f;
            if (r.x < -half.x - kSlack || r.y < -half.y - kSlack || r.x + r.w > half.x + kSlack ||
                r.y + r.h > half.y + kSlack)
                out += engine::SceneTree::pathOf(n) + " ";
        },
        true);
    return out;
}

// The comparisons are strict, so rectangles that only touch do not overlap: with a.x = 0, a.w = 2
// and b.x = 2, the test 2 < 2 fails.
bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct WindowCase {
    const char* name;
    WindowSize size;
    Layout layout;
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class KlondikeWindow : public KlondikeFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(KlondikeWindow, TheLongestPileAndEveryThingFitTheWindowWithoutOverlap) {
    // The size is set before the deal, so the screen is laid out for this window from the start
    // and not turned into it.
    resize(table, GetParam().size);
    table.deal(false, true, 5);
    ASSERT_EQ(table.tree.camera().layout(), GetParam().layout);
    // The longest pile there can be: six face down under a king's run down to the ace.
    TableLayout longest;
    longest.tableau[0] = {"~01#1", "~02#1", "~03#1", "~04#1", "~05#1", "~06#1"};
    // The suits switch between even and odd to alternate the colours. From the six down, suit 3
    // replaces suit 1, because ranks 1 to 6 of suit 1 already lie face-down below and each card
    // exists once.
    const char* run[] = {"13#2", "12#1", "11#2", "10#1", "09#2", "08#1", "07#2",
                         "06#3", "05#2", "04#3", "03#2", "02#3", "01#2"};
    for (const char* c : run) longest.tableau[0].push_back(c);
    longest.waste = {"13#4", "12#4", "11#4"};
    table.lay(longest);
    // The pile uses 19 cards and the waste 3, which leaves 52 - 22 = 30 in the stock. The tap
    // turns three more onto the waste, so the fan is checked as play produces it.
    table.tapStock();
    table.settle();
    EXPECT_EQ(outsideTheWindow(table.tree), "");

    const CanvasGame& g = table.game();
    std::vector<const Node*> piles(g.pilonsTauler.begin(), g.pilonsTauler.end());
    piles.insert(piles.end(), g.pilonsFinal.begin(), g.pilonsFinal.end());
    piles.push_back(g.piloBarallaDestapat);
    piles.push_back(g.piloBarallaTapat);
    piles.push_back(&g.textPunts->node());
    piles.push_back(&g.textTemps->node());
    piles.push_back(table.tree.findPath("CanvasGame/ButtonSound"));
    // Starting j at i + 1 compares each pair once and no part with itself.
    for (std::size_t i = 0; i < piles.size(); ++i)
        for (std::size_t j = i + 1; j < piles.size(); ++j)
            EXPECT_FALSE(overlap(piles[i]->worldRect(), piles[j]->worldRect()))
                << piles[i]->name() << " and " << piles[j]->name();
    // The fanned waste keeps clear of the last foundation.
    for (const Node* c : table.pileCards(11))
        EXPECT_FALSE(overlap(c->worldRect(), g.pilonsFinal[3]->worldRect())) << c->name();

    // Toasts shown over it, as a copy of their templates is laid out.
    for (const char* toast : {"CanvasToast", "CanvasToastDailyCoins"})
        ASSERT_TRUE(table.tree.instantiate(toast));
    // Checked without a frame in between, so the toasts must fit as soon as they are created.
    EXPECT_EQ(outsideTheWindow(table.tree), "");

    // This replaces the table screen. `g`, `piles` and the cards belong to the old one and must
    // not be used below.
    table.tree.loadScreenNow("ConfigGameSceneZorarured");
    table.step();
    EXPECT_EQ(table.tree.camera().layout(), GetParam().layout);
    EXPECT_EQ(outsideTheWindow(table.tree), "");
}

using KlondikeWide = KlondikeFixture;

// Compares heights in screen pixels: the pile place as the wide layout shows it, against a height
// of 4.1 world units if the whole upright world were scaled to the window's height. The wide
// layout must beat that by more than 1.8 times.
TEST_F(KlondikeWide, CardsAreFarLargerThanTheUprightTableLetterboxedWouldShow) {
    resize(table, kWide);
    table.deal(false, false, 5);
    const engine::Camera& cam = table.tree.camera();
    const float shown = cam.worldToScreen(table.pile(0).worldRect()).h;
    const float letterboxed = 4.1f * kWide.height / engine::Camera::kWorldSize.y;
    EXPECT_GT(shown, 1.8f * letterboxed);
}

// The square window fixes the border case: equal sides count as portrait.
INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeWindow,
                         ::testing::Values(WindowCase{"Tall", kTall, Layout::Portrait},
                                           WindowCase{"Wide", kWide, Layout::Landscape},
                                           WindowCase{"Square", {1000, 1000}, Layout::Portrait},
                                           WindowCase{"VeryWide", {2400, 900}, Layout::Landscape}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window turns `at` seconds into the deal.
struct DealTurn {
    double at;
    WindowSize from, to;
};
void PrintTo(const DealTurn& c, std::ostream* os) {
    *os << (c.from == kTall ? "tall to wide" : "wide to tall") << " at " << c.at << " s";
}

class KlondikeTurnMidDeal : public KlondikeFixture,
                            public ::testing::WithParamInterface<DealTurn> {};

// Turns the window at a chosen moment of the deal, then checks every frame up to the end and the
// finished table.
TEST_P(KlondikeTurnMidDeal, LeavesTheDealWhole) {
    TableInvariants invariants(table);
    std::string broken;
    // Keeps the first broken rule only, since later frames would often report mere consequences of
    // it. The hook refers to locals of this test, so it must not run after the body has ended.
    table.afterEachFrame = [&] {
        if (broken.empty()) broken = invariants.check();
    };
    resize(table, GetParam().from);
    // `open` and not `deal`, because the deal has to be still running when the window turns; `at`
    // counts from its first frame.
    table.open(true, false, 21);
    table.stepSeconds(GetParam().at);
    const Vec3 wasAt = table.pile(3).position();
    resize(table, GetParam().to);
    EXPECT_NE(table.pile(3).position(), wasAt) << "the piles moved";
    // The hook runs only after frames, so the state left by the turn itself needs its own check.
    EXPECT_EQ(invariants.check(), "") << "right after the turn";
    // The time before and after the turn adds up to 4.5 s in each case: a turn at 1.25 s is
    // followed by 3.25 s more.
    table.stepSeconds(4.5 - GetParam().at);
    table.settle();
    EXPECT_EQ(broken, "");
    for (int i = 0; i < 7; ++i) {
        const auto cards = table.pileCards(i);
        // Pile 0 gets seven cards and pile 6 one, 28 in all.
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(7 - i)) << "pile " << i;
        for (std::size_t k = 0; k < cards.size(); ++k) {
            // Only the last card, at k = size - 1, faces up.
            EXPECT_EQ(table.faceDown(*cards[k]), k + 1 < cards.size()) << cards[k]->name();
            EXPECT_EQ(cards[k]->size(), table.pile(i).size()) << "sized for the new layout";
        }
    }
    // The Spanish deck has 4 * 12 = 48 cards, and 48 - 28 leaves 20.
    EXPECT_EQ(table.stockCountText(), "20");
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeTurnMidDeal,
                         ::testing::Values(DealTurn{0.05, kTall, kWide},
                                           DealTurn{1.25, kTall, kWide},
                                           DealTurn{3.1, kWide, kTall},
                                           DealTurn{3.6, kWide, kTall}));

// A card on its way when the window turns.
struct GlideTurn {
    // The name also steers the test body, which compares it as text to choose the tap and the
    // expected result. A name it does not know is treated as the queen's case, so rename in both
    // places.
    const char* name;
    bool threeCards;
    int frames;  // into the glide
};
void PrintTo(const GlideTurn& c, std::ostream* os) {
    *os << c.name << " after " << c.frames << " frames";
}

class KlondikeTurnMidGlide : public KlondikeFixture,
                             public ::testing::WithParamInterface<GlideTurn> {};

TEST_P(KlondikeTurnMidGlide, StillLandsOnItsPile) {
    const GlideTurn& c = GetParam();
    table.deal(false, c.threeCards, 8);
    // Each glide has one clear target: the queen 12#1 fits the king 13#2, the ace 01#4 goes to a
    // foundation, and the stock holds named cards to turn. The covered 05#3 shows whether the
    // queen's old pile turns its next card up.
    table.lay(
        {.tableau = {{{"13#2"}, {"~05#3", "12#1"}, {"01#4"}}}, .stock = {"02#4", "07#1", "09#3"}});
    TableInvariants invariants(table);
    std::string broken;
    table.afterEachFrame = [&] {
        if (broken.empty()) broken = invariants.check();
    };
    const std::string what = c.name;
    if (what == "TheStockTurning")
        table.tapStock();
    else
        table.tapCard(table.card(what == "TheAceToItsFoundation" ? "01#4" : "12#1"));
    // Brings the glide to the wanted frame, for example 12 frames or 0.2 s, so that the turn meets
    // cards still on their way.
    table.step(c.frames);
    resize(table, kWide);
    table.settle();
    EXPECT_EQ(broken, "");
    if (what == "TheStockTurning") {
        // The number of turned cards must follow the play choice even though the turn interrupted
        // them.
        EXPECT_EQ(table.pileTexts(11).size(), c.threeCards ? 3u : 1u);
    } else if (what == "TheAceToItsFoundation") {
        EXPECT_EQ(table.pileTexts(10), std::vector<std::string>{"01#4"});
    } else {
        EXPECT_EQ(table.pileTexts(0), (std::vector<std::string>{"13#2", "12#1"}));
        // Leaving pile 1 uncovered the five, which must have turned face up despite the change of
        // layout.
        EXPECT_FALSE(table.faceDown(table.card("05#3")));
    }
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeTurnMidGlide,
                         ::testing::Values(GlideTurn{"TheAceToItsFoundation", false, 1},
                                           GlideTurn{"TheAceToItsFoundation", false, 8},
                                           GlideTurn{"TheQueenOntoTheKing", false, 3},
                                           GlideTurn{"TheQueenOntoTheKing", false, 12},
                                           GlideTurn{"TheStockTurning", true, 12},
                                           GlideTurn{"TheStockTurning", true, 30},
                                           GlideTurn{"TheStockTurning", false, 20}),
                         [](const auto& info) {
                             // Test names must be unique within a suite, and the same glide
                             // appears with several frame counts. The result reads like
                             // TheStockTurning_12_Three.
                             return std::string(info.param.name) + "_" +
                                    std::to_string(info.param.frames) +
                                    (info.param.threeCards ? "_Three" : "");
                         });

// The window turns while the player holds a card, which is then let go on a pile or on the felt.
struct DragTurn {
    bool ontoThePile;
    WindowSize from, to;
};
void PrintTo(const DragTurn& c, std::ostream* os) {
    *os << (c.ontoThePile ? "dropped on the king" : "let go on the felt") << ", "
        << (c.from == kTall ? "tall to wide" : "wide to tall");
}

class KlondikeTurnMidDrag : public KlondikeFixture,
                            public ::testing::WithParamInterface<DragTurn> {};

TEST_P(KlondikeTurnMidDrag, NeverLosesTheHeldCard) {
    const DragTurn& c = GetParam();
    resize(table, c.from);
    table.deal(false, false, 9);
    // The queen carries the jack, so the drag moves a run of two, and the face-down five below
    // tells a completed move from a returned one.
    table.lay({.tableau = {{{"13#2"}, {"~05#3", "12#1", "11#2"}}}});
    TableInvariants invariants(table);
    std::string broken;
    table.afterEachFrame = [&] {
        if (broken.empty()) broken = invariants.check();
    };
    Node& queen = table.card("12#1");
    auto& input = table.tree.input();
    input.pointerDown(table.screenAt(table.touchPoint(queen)));
    table.step();
    const Vec2 from = table.touchPoint(queen);
    // Four small moves, up to (4, 2) world units away, turn the press into a drag. The parent
    // check below proves that the card really is held before the window turns.
    for (int i = 1; i <= 4; ++i) {
        input.pointerMove(table.screenAt(from + Vec2{1.0f * i, 0.5f * i}));
        table.step();
    }
    ASSERT_EQ(queen.parent(), table.game().capaSuperior) << "held";
    resize(table, c.to);
    // The held card hangs on the upper layer and not on a pile, yet it has to take the new card
    // size at once.
    EXPECT_EQ(queen.size(), table.pile(0).size());
    // The player goes on from where the pointer now lies to the target of the new layout.
    const Vec2 to = c.ontoThePile ? table.pileDropPoint(0) : Vec2{0, -9};
    for (int i = 1; i <= 4; ++i) {
        // Goes in quarters from `from` to `to`, and i = 4 gives exactly `to`. Each point is mapped
        // to the screen anew, because the camera changed with the window.
        input.pointerMove(table.screenAt(from + (to - from) * (i / 4.0f)));
        table.step();
    }
    input.pointerUp(table.screenAt(to));
    table.step();
    table.settle();
    EXPECT_EQ(broken, "");
    if (c.ontoThePile) {
        // The jack must arrive with the queen it lies on.
        EXPECT_EQ(table.pileTexts(0), (std::vector<std::string>{"13#2", "12#1", "11#2"}));
        EXPECT_FALSE(table.faceDown(table.card("05#3")));
    } else {
        // The texts carry no face-down mark, so 05#3 reads the same whether it is covered or not.
        EXPECT_EQ(table.pileTexts(1), (std::vector<std::string>{"05#3", "12#1", "11#2"}));
        const Vec3 pile = table.pile(1).position(), at = queen.position();
        EXPECT_NEAR(at.x, pile.x, 1e-3f) << "back in its place";
        // One card lies beneath the queen in the pile, so she rests one step of 0.7 below the
        // pile's place, in either layout.
        EXPECT_NEAR(at.y, pile.y - 0.7f, 1e-3f);
    }
}

// Both ways of letting go are paired with both directions of the turn.
INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeTurnMidDrag,
                         ::testing::Values(DragTurn{true, kTall, kWide},
                                           DragTurn{false, kTall, kWide},
                                           DragTurn{true, kWide, kTall},
                                           DragTurn{false, kWide, kTall}));

}  // namespace
}  // namespace klondike::test
