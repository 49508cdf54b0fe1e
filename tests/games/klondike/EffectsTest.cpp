// Card motion, turns and the game sound on the real table.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "app/ComponentSo.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/klondike/CardMono.h"
#include "games/klondike/Draggable.h"
#include "games/klondike/GirarEffectCarta.h"
#include "games/klondike/MoveEffectDoble.h"
#include "games/klondike/MoveEffectTirar.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {
namespace {

using engine::Node;
using engine::Vec3;

using KlondikeEffects = KlondikeFixture;

// The tests start a motion on a laid-out table, by a tap or by calling the game's move methods
// directly, and watch it frame by frame. An effect is a component on the moving card that removes
// itself at its end, so its absence is the sign that the motion is over. Depending on the call, a
// card travels in the top layer or directly under its new parent. Loops that wait for an effect
// have a frame limit, so one that never ends fails a check instead of hanging.
float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

TEST_F(KlondikeEffects, ATurnLastsFourTenthsWithThePictureSwappedHalfWay) {
    table.deal(false, false);
    // Playing the red 4 off pile 0 leaves the black 5 under it on top, face-down.
    table.lay({.tableau = {{{"~05#1", "04#2"}, {"05#3"}}}});
    Node& turning = table.card("05#1");
    // The face picture is read from the card's data, as its Image still shows the back at this
    // point; the swap is found by waiting until the two agree.
    const std::string face = turning.getComponent<CardMono>()->sprite;
    const engine::Vec2 at = table.touchPoint(table.card("04#2"));
    // Press and release are fed in directly because the table's tap helper lets a frame pass,
    // which would put the step count below off by one.
    table.tree.input().pointerDown(table.screenAt(at));
    table.tree.input().pointerUp(table.screenAt(at));
    // Frames of one fixed step each: the turn starts in the tap's frame.
    int swapped = 0, flat = 0, handled = 0;
    // With 20 steps for 0.4 s, a step is 0.02 s. Each of the three marks keeps the first step at
    // which its state was seen, and 25 steps reach past the last one at 21.
    for (int stepNo = 1; stepNo <= 25; ++stepNo) {
        table.tree.runFrame(engine::SceneTree::kFixedDeltaTime);
        const auto* image = turning.getComponent<engine::ui::Image>();
        if (!swapped && image->picture() == face) swapped = stepNo;
        // A finished turn is visible for a single step: isFlip is already false but the component
        // is still there. One step later it is gone and the drag handler has taken its place.
        if (!flat && turning.getComponent<GirarEffectCarta>() &&
            !turning.getComponent<GirarEffectCarta>()->isFlip)
            flat = stepNo;
        if (!handled && turning.getComponent<Draggable>()) {
            handled = stepNo;
            EXPECT_FALSE(turning.getComponent<GirarEffectCarta>()) << "the effect removes itself";
        }
        if (stepNo < 20) {
            EXPECT_NE(turning.rotationY(), 0) << "step " << stepNo;
        }
    }
    EXPECT_EQ(table.card("04#2").parent(), &table.card("05#3"));
    // Step 10 is the middle of the turn, with the card edge-on, so the face first shows in step
    // 11.
    EXPECT_EQ(swapped, 11) << "just past edge-on, about half way";
    EXPECT_EQ(flat, 20) << "the turn lasts 0.4 s";
    EXPECT_EQ(handled, 21) << "the handler arrives one step after the turn";
    EXPECT_FLOAT_EQ(turning.rotationY(), 0);
}

struct Target {
    const char* name;
    int pile;
};
// Names the case in test listings and failures.
void PrintTo(const Target& c, std::ostream* os) {
    *os << c.name;
}

class KlondikeZeroPosition : public KlondikeFixture,
                             public ::testing::WithParamInterface<Target> {};

// Passing {0, 0, 0} as the end point means the destination's own position, not the origin. Both
// ways of travelling, with and without the top layer, must treat it so.
TEST_P(KlondikeZeroPosition, StandsForTheDestinationsOwnPosition) {
    for (bool dalt : {false, true}) {
        table.deal(false, false, 4);
        table.lay({.tableau = {{{"13#1"}}}});
        Node& card = table.card("13#1");
        Node& dest = table.pile(GetParam().pile);
        // A pile standing at the origin would pass with either meaning of zero and prove nothing.
        ASSERT_NE(dest.position(), (Vec3{0, 0, 0}));
        table.game().moureCartaEffect(&card, &dest, {0, 0, 0}, dalt, 30);
        table.settle();
        EXPECT_EQ(card.parent(), &dest) << "through the top layer: " << dalt;
        EXPECT_EQ(card.position(), dest.position()) << "through the top layer: " << dalt;
    }
}

INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeZeroPosition,
                         ::testing::Values(Target{"EmptyTableau", 4}, Target{"Foundation", 8},
                                           Target{"Waste", 11}, Target{"Stock", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KlondikeEffects, WithoutTheTopLayerACardIsAtOnceTheTopOfItsNewPile) {
    table.deal(false, false, 5);
    table.lay({.tableau = {{{"13#2"}}}, .waste = {"01#1", "02#1"}});
    Node& card = table.card("13#2");
    CanvasGame& game = table.game();
    // Two cards already lie in the waste, so the king takes the place with index 2.
    const Vec3 end = game.getPosicioDestapades3(2);
    game.moureCartaEffect(&card, game.piloBarallaDestapat, end, false, 10);
    int frames = 0;
    // The first pass checks before any step, so the card must belong to the waste as soon as the
    // call returns. Otherwise the old top card could still count as the top while the new one
    // glides.
    do {
        ASSERT_EQ(card.parent(), game.piloBarallaDestapat) << "frame " << frames;
        ASSERT_EQ(table.pileCards(11).back(), &card) << "frame " << frames;
        table.step();
        ++frames;
    } while (card.getComponent<MoveEffectTirar>() && frames < 200);
    EXPECT_GT(frames, 10) << "it glides";
    EXPECT_EQ(card.position(), end);
    EXPECT_EQ(table.pileTexts(11), (std::vector<std::string>{"01#1", "02#1", "13#2"}));
}

// The move methods ask no rules, which is why a king can be sent onto a six here.
TEST_F(KlondikeEffects, ThroughTheTopLayerACardFliesAboveThePilesAndLandsUnderItsDestination) {
    table.deal(false, false, 5);
    table.lay({.tableau = {{{"13#2"}, {}, {}, {}, {}, {}, {"~02#2", "06#3"}}}});
    Node& card = table.card("13#2");
    Node& onto = table.card("06#3");
    CanvasGame& game = table.game();
    Vec3 end = onto.position();
    end.y -= 0.7f;
    game.moureCartaEffect(&card, &onto, end, true, 30);
    // The card is under its destination right after the call, moves to the top layer by the next
    // step, and returns to the destination on landing. Code that looks at the parent during the
    // flight finds the layer, not the pile.
    EXPECT_EQ(card.parent(), &onto) << "re-parented at once";
    table.step();
    int inFlight = 0;
    while (card.getComponent<MoveEffectTirar>() && inFlight < 200) {
        EXPECT_EQ(card.parent(), game.capaSuperior);
        table.step();
        ++inFlight;
    }
    // Without this, a card that landed at once would skip the loop and its check of the layer.
    EXPECT_GT(inFlight, 5);
    EXPECT_EQ(card.parent(), &onto);
    EXPECT_EQ(card.position(), end);
    EXPECT_EQ(game.capaSuperior->childCount(), 0u);
}

// Under a parent away from the origin, the end point read back differs in its last bit.
TEST_F(KlondikeEffects, AGlideEndsWhereTheParentsPlaceRoundsTheEndPoint) {
    table.deal(false, false, 6);
    table.lay({.foundations = {{{"01#1"}}}});
    Node& card = table.card("01#1");
    const Vec3 end{6, -8, 0};
    table.game().moureCartaEffect(&card, table.game().pilonsTauler[6], end, false, 30);
    table.settle();
    // Arrival has to allow for that rounding; a glide waiting for exact equality would never
    // remove its effect.
    EXPECT_FALSE(card.getComponent<MoveEffectTirar>());
    EXPECT_LT(distance(card.position(), end), 1e-4f);
}

TEST_F(KlondikeEffects, ADoubleMovePassesItsMidPointAndEndsAtItsEnd) {
    table.deal(false, false, 6);
    table.lay({.foundations = {{{"01#1"}}}});
    Node& card = table.card("01#1");
    CanvasGame& game = table.game();
    const Vec3 mid{-5, 0, 0}, end{6, -8, 0};
    game.moureCartaEffectDoble(&card, game.pilonsTauler[6], mid, end);
    EXPECT_EQ(card.parent(), game.pilonsTauler[6]);
    // The smallest distance over all frames is kept, since no single frame has to show the card
    // exactly at the mid-point. The limit below is 20 * 0.02 = 0.4 units.
    float nearestMid = 1e9;
    for (int f = 0; f < 300 && card.getComponent<MoveEffectDoble>(); ++f) {
        table.step();
        nearestMid = std::min(nearestMid, distance(card.position(), mid));
    }
    // The second leg starts in the step that reaches the mid-point, so frames see it nearby.
    EXPECT_LT(nearestMid, 20 * engine::SceneTree::kFixedDeltaTime);
    EXPECT_LT(distance(card.position(), end), 1e-4f);
    EXPECT_FALSE(card.getComponent<MoveEffectDoble>());
}

// Two tables get the same deal and the same input, and only the sound differs. Their dumps are
// compared once in mid-motion and once at rest, so a delay caused by the sound would show even if
// the final places agree. The switch itself is left out of the dump because it has to differ.
TEST(KlondikeSound, OffPlaysNothingAndEverythingMovesTheSame) {
    KlondikeTable on, off;
    auto play = [](KlondikeTable& t, bool sound) {
        t.deal(false, true, 77, sound);
        t.tapStock();
        t.stepSeconds(0.25);  // in the middle of the stock turn
        t.tapCard(*t.game().getLastCartaPilo(6));
        t.stepSeconds(1);
        t.dragCard(*t.game().getLastCartaPilo(5), {3, -10});
        t.tapStock();
        t.step(7);
    };
    play(on, true);
    play(off, false);
    EXPECT_EQ(off.soundsPlayed(), 0);
    EXPECT_GT(on.soundsPlayed(), 28);
    EXPECT_EQ(on.dumpWithoutSoundSwitch(), off.dumpWithoutSoundSwitch());
    on.settle();
    off.settle();
    EXPECT_EQ(on.dumpWithoutSoundSwitch(), off.dumpWithoutSoundSwitch());
}

TEST_F(KlondikeEffects, TheSoundSwitchIsOffOnANewInstallAndEachPressFlipsIt) {
    table.open(false, false);
    // The key must be missing, or the test would check a stored choice and not the default.
    ASSERT_FALSE(table.prefs.hasKey(app::ComponentSo::SO));
    table.stepSeconds(4);
    table.settle();
    EXPECT_EQ(table.soundsPlayed(), 0);
    Node& button = *table.tree.findByName("ButtonSound");
    auto picture = [&] { return button.getComponent<engine::ui::Image>()->picture(); };
    EXPECT_EQ(picture(), "sound_off");
    const engine::Vec3 p = button.position();
    table.tapAt({p.x, p.y});
    EXPECT_EQ(picture(), "sound_on");
    EXPECT_TRUE(app::ComponentSo::isSound(table.prefs));
    // A stock card sounds when it starts to move, after its turn: the count is still 0 in the
    // tap's frame and 1 once settled.
    table.tapStock();
    EXPECT_EQ(table.soundsPlayed(), 0) << "the card turns in place before it moves";
    table.settle();
    EXPECT_EQ(table.soundsPlayed(), 1);
    table.tapAt({p.x, p.y});
    EXPECT_EQ(picture(), "sound_off");
    table.tapStock();
    table.settle();
    EXPECT_EQ(table.soundsPlayed(), 1);
}

}  // namespace
}  // namespace klondike::test
