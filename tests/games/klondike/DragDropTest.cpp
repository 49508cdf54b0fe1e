// Dragging cards onto piles and foundations, refused drops, taps without a target, and the
// points and moves each kind of move gives.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Draggable.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

// Each test deals a table, replaces the deal with a small layout, moves one card by drag or tap,
// and then compares parents, positions, score and move count. Cards are written as rank#suit, with
// ~ in front when face-down; piles 0 to 6 are the tableau and 7 to 10 the foundations. A card's
// parent is the card it lies on, or the pile node when it is the lowest, so the parent shows where
// a move ended. Accepted moves glide, so settle() has to run before their final place is read,
// while refused drops are checked without it.
struct KingCase {
    bool spanish;
    const char* card;
    bool accepted;
};
// Names the case in test listings and failures.
void PrintTo(const KingCase& c, std::ostream* os) {
    *os << (c.spanish ? "Spanish " : "Poker ") << c.card;
}

class KlondikeEmptyPile : public KlondikeFixture, public ::testing::WithParamInterface<KingCase> {};

// The rank that counts as a king depends on the deck: 12 in the Spanish one and 13 in the poker
// one. The same rank 12 is therefore accepted in one case and refused in another.
TEST_P(KlondikeEmptyPile, TakesOnlyAKingAtThePilesOwnPlace) {
    table.deal(GetParam().spanish, false, 12);
    // Only pile 0 is filled, which leaves pile 3 empty. The face-down five under the card gives it
    // a parent other than a pile, so a refused drop can be told from a landing by the parent
    // alone.
    table.lay({.tableau = {{{"~05#3", GetParam().card}}}});
    Node& card = table.card(GetParam().card);
    const Vec3 was = card.position();
    table.dragToPile(card, 3);
    table.settle();
    if (GetParam().accepted) {
        EXPECT_EQ(card.parent(), table.game().pilonsTauler[3]);
        // The first card of a pile lies exactly on the pile's position; the downward gap applies
        // only from the second card on.
        EXPECT_EQ(card.position(), table.game().pilonsTauler[3]->position());
    } else {
        EXPECT_EQ(card.parent(), &table.card("05#3"));
        EXPECT_EQ(card.position(), was);
    }
}

// Each deck has its king and the rank just below it, and the ace checks that the lowest rank gets
// no special treatment on an empty tableau pile.
INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeEmptyPile,
                         ::testing::Values(KingCase{true, "12#1", true},
                                           KingCase{true, "11#1", false},
                                           KingCase{false, "13#2", true},
                                           KingCase{false, "12#2", false},
                                           KingCase{false, "01#2", false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the #
                             // and the suit are cut off: "12#1" in the Spanish deck becomes
                             // Spanish_12. Two cases with the same deck and rank would clash.
                             return std::string(info.param.spanish ? "Spanish" : "Poker") + "_" +
                                    std::string(info.param.card).substr(0, 2);
                         });

using KlondikeDrop = KlondikeFixture;

// Foundation 7 + suit - 1 belongs to a suit, so the ace of suit 2 fits only at 8. The table is
// dealt afresh for each foundation, because after the accepted drop at 8 the ace would no longer
// start from pile 0.
TEST_F(KlondikeDrop, AnAceGoesOnlyToTheEmptyFoundationOfItsSuit) {
    for (int foundation = 7; foundation <= 10; ++foundation) {
        table.deal(false, false, 13);
        table.lay({.tableau = {{{"01#2"}}}});
        Node& ace = table.card("01#2");
        table.dragToPile(ace, foundation);
        table.settle();
        EXPECT_EQ(ace.parent(), foundation == 8 ? &table.pile(8) : table.game().pilonsTauler[0])
            << "foundation " << foundation;
    }
}

// The two would fit on the ace of its suit in foundation 7, so the other ace lying on it is the
// one thing that holds it back. Drag and tap are both tried, since a tap looks for its own target.
TEST_F(KlondikeDrop, ACardWithAnotherOnItNeverGoesToAFoundation) {
    table.deal(false, false, 14);
    table.lay({.tableau = {{{"02#1", "01#2"}}}, .foundations = {{{"01#1"}}}});
    Node& two = table.card("02#1");
    table.dragToPile(two, 7);
    table.settle();
    EXPECT_EQ(two.parent(), table.game().pilonsTauler[0]);
    // A tap that finds no target blocks the handlers for half a second. The settle() after it has
    // to outlast that block, or the next tap on the ace would be ignored.
    table.tapCard(two);
    table.settle();
    EXPECT_EQ(two.parent(), table.game().pilonsTauler[0]);
    EXPECT_EQ(table.moves(), 0);
    // Once the ace on it has gone up, the two follows.
    table.tapCard(table.card("01#2"));
    table.settle();
    table.tapCard(two);
    table.settle();
    EXPECT_EQ(table.pileTexts(7), (std::vector<std::string>{"01#1", "02#1"}));
    EXPECT_EQ(table.pileTexts(8), (std::vector<std::string>{"01#2"}));
}

// The drop point is a function of the table because pile positions exist only once a table is
// open, while the case list is built before that. The lambdas capture nothing, so they convert to
// plain function pointers.
struct RefusedCase {
    const char* name;
    Vec2 (*target)(const KlondikeTable&);
};
// Names the case in test listings and failures.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class KlondikeRefusedDrop : public KlondikeFixture,
                            public ::testing::WithParamInterface<RefusedCase> {};

// A run of two is dragged by its lower card, the six, and the five on it travels along as its
// child. Both are compared with their places before the drag, exactly and without tolerance.
TEST_P(KlondikeRefusedDrop, PutsTheCardBackAtOnce) {
    table.deal(false, false, 15);
    table.lay({.tableau = {{{"~09#1", "06#1", "05#2"}, {"06#2"}, {}, {"09#3"}}}});
    Node& run = table.card("06#1");
    Node* parent = run.parent();
    const Vec3 was = run.position();
    // Taken before the drag, because afterwards it could only be compared with itself. It would
    // reveal a five left behind or shifted even if the six came back correctly.
    const Vec3 onTop = table.card("05#2").position();
    table.dragCard(run, GetParam().target(table));
    // No glide back: the card is in its place in the frame of the release.
    EXPECT_EQ(run.parent(), parent);
    EXPECT_EQ(run.position(), was);
    EXPECT_EQ(table.card("05#2").position(), onTop);
    EXPECT_EQ(table.card("05#2").parent(), &run);
    // A refused drop must also undo what the drag set up: nothing may stay in the top layer, and
    // each drop zone must be switched off by its own flag, whatever the state of its parents.
    EXPECT_EQ(table.game().capaSuperior->childCount(), 0u);
    for (Node* zone : table.game().pilonsDropZone) EXPECT_FALSE(zone->activeSelf());
    for (Node* zone : table.game().pilonsFinalDropZone) EXPECT_FALSE(zone->activeSelf());
    EXPECT_EQ(table.moves(), 0);
    EXPECT_EQ(table.score(), 0);
    EXPECT_FALSE(table.moving());
}

INSTANTIATE_TEST_SUITE_P(
    Klondike, KlondikeRefusedDrop,
    ::testing::Values(
        RefusedCase{"OutsideEveryZone",
                    [](const KlondikeTable&) {
                        return Vec2{0, -17};
                    }},
        RefusedCase{"OnASameColourCard", [](const KlondikeTable& t) { return t.pileDropPoint(1); }},
        RefusedCase{"OnAWrongRank", [](const KlondikeTable& t) { return t.pileDropPoint(3); }},
        RefusedCase{"OnAnEmptyPile", [](const KlondikeTable& t) { return t.pileDropPoint(2); }},
        RefusedCase{"OnAFoundation", [](const KlondikeTable& t) { return t.pileDropPoint(7); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The five has neither a six to lie on nor a foundation that takes it, while the queen has the
// king of the other colour. The queen's tap is thus legal, and only the block can stop it.
TEST_F(KlondikeDrop, ATapWithoutTargetOnlySoundsAndBlocksEveryHandlerHalfASecond) {
    // The fourth argument switches the sound on; with it off the sound counts below would stay at
    // zero.
    table.deal(false, false, 16, true);
    table.lay({.tableau = {{{"05#1"}, {"12#2"}, {"13#1"}}}});
    Node& stuck = table.card("05#1");
    Node& queen = table.card("12#2");
    const int sounds = table.soundsPlayed();
    table.tapCard(stuck);
    EXPECT_EQ(stuck.parent(), table.game().pilonsTauler[0]);
    EXPECT_EQ(table.moves(), 0);
    EXPECT_EQ(table.score(), 0);
    EXPECT_EQ(table.soundsPlayed(), sounds + 1);
    for (Draggable* d : table.game().allDraggables())
        EXPECT_FALSE(d->enabled()) << d->node().name();

    // 0.4 s later a legal tap still does nothing.
    table.step(23);
    // Each tap takes a frame itself: 23 steps and this tap make 24 frames, or 0.4 s. Five more
    // give 29, still blocked, and the next one gives 30, the full half second.
    table.tapCard(queen);
    EXPECT_EQ(queen.parent(), table.game().pilonsTauler[1]);
    // The fruitless tap made one sound. A count that has not grown shows that the blocked tap
    // never reached the queen's handler.
    EXPECT_EQ(table.soundsPlayed(), sounds + 1);
    table.step(5);  // 29 frames after the tap
    EXPECT_FALSE(table.handled(queen));
    table.step();  // 0.5 s
    for (Draggable* d : table.game().allDraggables()) EXPECT_TRUE(d->enabled()) << d->node().name();
    table.tapCard(queen);
    // The move is counted in the frame of the tap, before the card has landed; the parent is read
    // only after settle().
    EXPECT_EQ(table.moves(), 1);
    table.settle();
    EXPECT_EQ(queen.parent(), &table.card("13#1"));
}

// In a drag, target is the pile the card is dropped on; in a tap it is only the pile the game is
// expected to choose. Each layout must therefore make the tap pick that same pile.
struct PointsCase {
    const char* name;
    TableLayout layout;
    const char* moved;
    int target;
    int points;
    const char* turned;  // the face-down card left on top, or null
};
// Names the case in test listings and failures.
void PrintTo(const PointsCase& c, std::ostream* os) {
    *os << c.name;
}

class KlondikePoints : public KlondikeFixture, public ::testing::WithParamInterface<PointsCase> {};

// Tap and drag must give the same result, so each case runs once for each on a fresh deal with the
// same layout.
TEST_P(KlondikePoints, EachKindOfMoveCountsOneMoveAndItsPoints) {
    for (bool byTap : {false, true}) {
        table.deal(false, false, 17, true);
        table.lay(GetParam().layout);
        // Starting at 50 leaves room for a loss: taking a card off a foundation costs 10 and must
        // show as 40.
        table.setScore(50);
        Node& card = table.card(GetParam().moved);
        // Read after the deal and the layout, so that sounds made while setting up the table are
        // left out of the difference.
        const int sounds = table.soundsPlayed();
        if (byTap)
            table.tapCard(card);
        else
            table.dragToPile(card, GetParam().target);
        // A tap sounds once and once more for the move; an accepted drop sounds twice too.
        EXPECT_EQ(table.soundsPlayed(), sounds + 2) << (byTap ? "tap" : "drag");
        table.settle();
        // getPiloPare gives the pile even when the card lies on another card: for 05#2 on 06#3 the
        // parent is the six, but the result is pile 1.
        EXPECT_EQ(table.game().getPiloPare(&card), &table.pile(GetParam().target))
            << (byTap ? "tap" : "drag");
        EXPECT_EQ(table.score(), 50 + GetParam().points) << (byTap ? "tap" : "drag");
        EXPECT_EQ(table.moves(), 1) << (byTap ? "tap" : "drag");
        if (GetParam().turned) {
            Node& turned = table.card(GetParam().turned);
            EXPECT_FALSE(table.faceDown(turned));
            EXPECT_TRUE(table.handled(turned));
        }
    }
}

// The points add up from parts: 10 for reaching a foundation and 5 for turning a card make 15,
// while a waste card earns 5 on the tableau and 15 on a foundation. Moves within the tableau earn
// nothing unless they turn a card.
INSTANTIATE_TEST_SUITE_P(
    Klondike, KlondikePoints,
    ::testing::Values(
        PointsCase{"TableauToTableau",
                   {.tableau = {{{"~09#1", "06#1", "05#2"}, {"06#3"}}}},
                   "05#2",
                   1,
                   0,
                   nullptr},
        PointsCase{"TableauToTableauTurningACard",
                   {.tableau = {{{"~09#1", "05#2"}, {"06#3"}}}},
                   "05#2",
                   1,
                   5,
                   "09#1"},
        PointsCase{
            "TableauToFoundation", {.tableau = {{{"06#1", "01#2"}}}}, "01#2", 8, 10, nullptr},
        PointsCase{"TableauToFoundationTurningACard",
                   {.tableau = {{{"~06#1", "01#2"}}}},
                   "01#2",
                   8,
                   15,
                   "06#1"},
        PointsCase{"WasteToTableau",
                   {.tableau = {{{"06#3"}}}, .waste = {"09#1", "05#2"}},
                   "05#2",
                   0,
                   5,
                   nullptr},
        PointsCase{"WasteToFoundation", {.waste = {"09#1", "01#4"}}, "01#4", 10, 15, nullptr},
        PointsCase{"FoundationToTableau",
                   {.tableau = {{{"03#1"}}}, .foundations = {{{}, {"01#2", "02#2"}}}},
                   "02#2",
                   0,
                   -10,
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a refused drop, which leaves the count at 0, putting the card back on its old parent is a
// legal move and counts as one. No card is turned, as the six above the face-down nine stays where
// it is.
TEST_F(KlondikeDrop, BackOntoTheCardItWasLiftedFromCountsAMoveAndNoPoints) {
    table.deal(false, false, 18);
    table.lay({.tableau = {{{"~09#1", "06#1", "05#2"}}}});
    Node& card = table.card("05#2");
    // The zone of the source pile lies on the card that was below the dragged one.
    const Vec3 below = table.card("06#1").position();
    table.dragCard(card, {below.x, below.y});
    table.settle();
    EXPECT_EQ(card.parent(), &table.card("06#1"));
    EXPECT_EQ(table.moves(), 1);
    EXPECT_EQ(table.score(), 0);
}

// Desktop and phone players expect a card to stay under the finger where it was taken, and to
// land where it visibly lies even when the pointer has passed its target.
using KlondikeDragFeel = KlondikeFixture;

// The pointer takes the card off-centre, and the card must keep that distance. After the first
// move the pointer is at press + (0.5, 1), so the card must be at its start + (0.5, 1); a card
// that jumped its centre to the pointer would be off by the grip.
TEST_F(KlondikeDragFeel, AHeldCardKeepsTheOffsetItWasTakenAt) {
    table.deal(false, false, 14);
    table.lay({.tableau = {{{"05#2"}, {"06#1"}}}});
    Node& card = table.card("05#2");
    const Vec3 was = card.position();
    const engine::Vec2 grip{0.6f, -1.2f};
    const engine::Vec2 press{was.x + grip.x, was.y + grip.y};
    table.tree.input().pointerDown(table.screenAt(press));
    table.step();
    for (int i = 1; i <= 4; ++i) {
        const engine::Vec2 now = press + engine::Vec2{0.5f * i, 1.0f * i};
        table.tree.input().pointerMove(table.screenAt(now));
        table.step();
        EXPECT_NEAR(card.position().x, now.x - grip.x, 0.05f) << "step " << i;
        EXPECT_NEAR(card.position().y, now.y - grip.y, 0.05f) << "step " << i;
    }
    // Released 8 above the press, where nothing takes the card, so the drag ends as a refusal.
    table.tree.input().pointerUp(table.screenAt(press + engine::Vec2{0, 8}));
    table.step();
    table.settle();
    EXPECT_EQ(card.position(), was) << "refused, the card goes back to its place";
}

// The pointer holds the card h / 2 - 0.2 below its centre, h being its height. Released 3 below
// the six's centre, it leaves the card's centre at target.y - 3.2 + h / 2, which is higher than
// the pointer. The drop has to go by where the card lies.
TEST_F(KlondikeDragFeel, ACardLyingOnItsTargetLandsThereWithThePointerOutside) {
    table.deal(false, false, 14);
    table.lay({.tableau = {{{"05#2"}, {"06#1"}}}});
    Node& card = table.card("05#2");
    const Vec3 was = card.position();
    const Vec3 target = table.card("06#1").position();
    // Taken near its lower edge, released below the target's zone: the card itself overlaps
    // the lower half of the zone.
    const engine::Vec2 press{was.x, was.y - card.size().y / 2 + 0.2f};
    const engine::Vec2 release{target.x, target.y - 3.0f};
    table.drag(press, release);
    table.settle();
    EXPECT_EQ(card.parent(), &table.card("06#1"));
    // The card snaps to one gap below the six, not to where it was let go. The tolerance covers
    // rounding on the way through the parent's coordinates.
    EXPECT_NEAR(card.position().y, target.y - table.game().separacioCartesPilo, 1e-4);
}

}  // namespace
}  // namespace klondike::test
