// The score and clock in play, the finish button, the automatic finish, and the end of the game
// up to the finish screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Card.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/GirarEffectCarta.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "tests/app/LogLines.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {
namespace {

using engine::Node;

// Most tests lay out a nearly won table, let the game offer the finish button, tap it, and follow
// the automatic play through the stored results and the closing animation to the finish screen.
// The others drive the clock, the time penalties and the recycling cost directly. isTimeGo is the
// shared marker: it turns true when the deal ends and false when the game is over. After a layout
// at least one frame must pass, because the button is offered by the running game and not by the
// layout.
std::string cardText(int numero, int pal) {
    return Card(numero, pal).ToString();
}

// Foundations holding ace to `upTo` of each suit, poker deck.
TableLayout foundationsUpTo(int upTo) {
    // Cards are pushed from the ace up, as a foundation is listed from its lowest card. With upTo
    // at 9 the four piles hold 36 cards, leaving 16 for the rest of the table.
    TableLayout l;
    for (int pal = 1; pal <= 4; ++pal)
        for (int n = 1; n <= upTo; ++n)
            l.foundations[static_cast<std::size_t>(pal - 1)].push_back(cardText(n, pal));
    return l;
}

// A seed after which the shared generator's first closing-animation choice is `r`.
std::uint32_t seedChoosing(int r) {
    // The probe has to make the same range(0, 5) call as the game, and the game must make it as
    // its first draw after seeding. A value of r that this call can't return would keep the search
    // going for ever.
    for (std::uint32_t s = 1;; ++s) {
        engine::Random probe(s);
        if (probe.range(0, 5) == r) return s;
    }
}

struct ClockCase {
    float seconds;
    const char* shown;
};
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.seconds << " s";
}

class KlondikeClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(KlondikeClockText, ShowsWholeMinutesAndSecondsBelowSixty) {
    EXPECT_EQ(CanvasGame::textTempsFor(GetParam().seconds), GetParam().shown);
}

// Fractions are cut, not rounded: 59.9 s shows 00:59 and 3599.5 s shows 59:59. Minutes don't roll
// over into hours, so 6000 s is 100:00.
INSTANTIATE_TEST_SUITE_P(Clock, KlondikeClockText,
                         ::testing::Values(ClockCase{0, "00:00"}, ClockCase{59.9f, "00:59"},
                                           ClockCase{60.0f, "01:00"}, ClockCase{75.9f, "01:15"},
                                           ClockCase{3599.5f, "59:59"}, ClockCase{6000, "100:00"}));

using KlondikeEnd = KlondikeFixture;

// open() returns while the cards are still being dealt, which lets the test look at the clock
// during the deal; settle() then waits for its end.
TEST_F(KlondikeEnd, TheClockRunsFromTheDealsEndAndTheTextFollowsIt) {
    table.open(false, false, 3);
    table.stepSeconds(1.0);
    EXPECT_EQ(table.game().timer, 0) << "no clock during the deal";
    table.settle();
    // 61.5 s is one minute and 1.5 s, shown as 01:01. The tolerance leaves room for the frames
    // between the deal's end and the start of this count.
    table.stepSeconds(61.5);
    EXPECT_NEAR(table.game().timer, 61.5, 0.05);
    EXPECT_EQ(table.game().textTemps->text(), "01:01");
}

TEST_F(KlondikeEnd, AnIdleTableLetsTheWindowSleepBetweenTheClocksSeconds) {
    table.deal(false, false, 3);
    // The deal may end in its last frame; the clock's wake starts in the frame after.
    ASSERT_TRUE(table.game().isTimeGo);
    table.step(2);
    EXPECT_FALSE(table.tree.busy());
    // The next wake is due within about a second, enough for the clock's text to change on time
    // without drawing frames in between.
    EXPECT_LE(table.tree.nextTaskTime() - table.tree.time(), 1.01 + 1e-9);
    // Time the window skipped while asleep still counts.
    const float before = table.game().timer;
    table.tree.skipIdleTime(0.9);
    // A frame of length zero adds no time of its own, so the whole 0.9 s must come from the
    // skipped time.
    table.tree.runFrame(0);
    EXPECT_NEAR(table.game().timer - before, 0.9, 1e-4);
}

// The penalty needs the timer to be past the limit, not just at it. At 10.0 the score is still 50;
// at 10.25 it drops by 2 to 48 and the limit moves on to 20.
TEST_F(KlondikeEnd, NoPenaltyAtExactlyTenSecondsTheFirstComesInTheNextFrame) {
    table.deal(false, false, 3);
    table.game().timer = 0;
    table.setScore(50);
    // Quarter seconds add up to exactly 10.
    for (int i = 0; i < 40; ++i) table.tree.runFrame(0.25);
    // A quarter is exact in binary, so 40 of them give 10 without rounding. Steps of 1/60 s could
    // end just above or below and make the check pass or fail by chance.
    ASSERT_EQ(table.game().timer, 10.0f);
    EXPECT_EQ(table.score(), 50);
    table.tree.runFrame(0.25);
    EXPECT_EQ(table.score(), 48);
    EXPECT_EQ(table.game().segons10, 20);
}

TEST_F(KlondikeEnd, AtMostOnePenaltyAFrame) {
    table.deal(false, false, 3);
    table.setScore(50);
    // Jumping to 35 s passes the limits at 10, 20 and 30 at once. They are paid one a frame,
    // giving 48, 46 and 44, and the fourth frame costs nothing because the next limit is 40.
    table.game().timer = 35;
    table.step();
    EXPECT_EQ(table.score(), 48);
    table.step();
    EXPECT_EQ(table.score(), 46);
    table.step();
    EXPECT_EQ(table.score(), 44);
    table.step();
    EXPECT_EQ(table.score(), 44) << "caught up with the clock";
}

struct ButtonCase {
    const char* name;
    bool threeCards;
    bool faceDownLeft;
    bool stockLeft;
    bool wasteLeft;
    bool shown;
};
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class KlondikeFinishButton : public KlondikeFixture,
                             public ::testing::WithParamInterface<ButtonCase> {};

// In both modes a face-down card holds the offer back. With one card at a time, stock and waste
// may still hold cards, since each can be reached; with three, both have to be empty.
TEST_P(KlondikeFinishButton, IsOfferedOnceTheGameCannotBeLost) {
    const ButtonCase& c = GetParam();
    table.deal(false, c.threeCards, 5);
    // Aces to nines on the foundations; the tens to kings lie about the table.
    TableLayout l = foundationsUpTo(9);
    l.tableau[0] = {cardText(13, 1), cardText(12, 2), cardText(11, 1), cardText(10, 2)};
    l.tableau[1] = {cardText(13, 2), cardText(12, 1), cardText(11, 2), cardText(10, 1)};
    l.tableau[2] = {cardText(13, 3), cardText(12, 4)};
    l.tableau[3] = {(c.faceDownLeft ? "~" : "") + cardText(13, 4)};
    // These cards and the ten of suit 3 bring the 11 on the tableau to 16, so with the foundations
    // all 52 have a place. A card named nowhere would end up in the stock and spoil the cases that
    // need it empty.
    std::vector<std::string> rest = {cardText(11, 3), cardText(11, 4), cardText(12, 3),
                                     cardText(10, 4)};
    if (c.wasteLeft)
        l.waste = {cardText(10, 3)};
    else
        rest.push_back(cardText(10, 3));
    // Cards not meant for the stock are spread over piles 4 to 6 in turn, face-up, so that they
    // don't affect the face-down condition.
    if (c.stockLeft)
        l.stock = rest;
    else
        for (std::size_t i = 0; i < rest.size(); ++i) l.tableau[4 + i % 3].push_back(rest[i]);
    table.lay(l);
    table.step(2);
    EXPECT_EQ(table.game().buttonAutocompletar->activeSelf(), c.shown);
    EXPECT_EQ(table.game().isAutocompletarFet, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KlondikeFinishButton,
    ::testing::Values(ButtonCase{"OneCardStockAndWasteLeft", false, false, true, true, true},
                      ButtonCase{"OneCardFaceDownLeft", false, true, true, false, false},
                      ButtonCase{"ThreeCardStockLeft", true, false, true, false, false},
                      ButtonCase{"ThreeCardWasteLeft", true, false, false, true, false},
                      ButtonCase{"ThreeCardAllPlayed", true, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A one-card game whose finish is offered: aces to nines up, the rest about the table with
// five cards in the waste.
class KlondikeAutoFinish : public KlondikeFixture {
  protected:
    // Five cards lie on the tableau and five in the waste. The six not named, the jacks, queens
    // and kings of suits 3 and 4, go to the stock. The score of 150 is high enough to pay for
    // recycling in full.
    void SetUp() override {
        table.deal(false, false, 5);
        TableLayout l = foundationsUpTo(9);
        l.tableau[0] = {cardText(13, 1), cardText(12, 2), cardText(11, 1)};
        l.tableau[1] = {cardText(13, 2), cardText(12, 1)};
        l.waste = {cardText(10, 1), cardText(10, 2), cardText(10, 3), cardText(10, 4),
                   cardText(11, 2)};
        table.lay(l);
        table.setScore(150);
        table.step();
        ASSERT_TRUE(table.game().buttonAutocompletar->activeSelf());
        // Later counts are taken relative to this, so they hold only the moves of the automatic
        // finish.
        movesBefore = table.moves();
    }
    void tapFinish() {
        table.tapAt({table.game().buttonAutocompletar->position().x,
                     table.game().buttonAutocompletar->position().y});
    }
    int movesBefore = 0;
};

TEST_F(KlondikeAutoFinish, RecyclingTheWasteCostsAHundredBeforeTheCardsGoUp) {
    tapFinish();
    EXPECT_FALSE(table.game().buttonAutocompletar->activeSelf());
    // Long enough for the waste to go back, but before the first card leaves for a foundation; the
    // stock must still hold all eleven.
    table.stepSeconds(0.2);
    EXPECT_EQ(table.score(), 50);
    EXPECT_EQ(table.pileCards(11).size(), 0u);
    EXPECT_EQ(table.pileCards(12).size(), 5u + 6u) << "the waste under what the stock held";
    for (Node* c : table.pileCards(7)) EXPECT_FALSE(table.faceDown(*c));
    EXPECT_FALSE(table.game().allDraggables().size() > 0) << "the player's handlers are gone";
    EXPECT_EQ(table.game().buttonPiloBarallTapat, nullptr) << "the stock takes no more taps";
}

TEST_F(KlondikeAutoFinish, PlaysOneCardEveryFifthOfASecondAndStoresTheWholeResult) {
    tapFinish();
    // A card leaves the stock or the tableau at once, toward a foundation.
    auto left = [this] {
        // The foundations are left out, so the sum falls only when a card goes up. Recycling moves
        // cards from waste to stock and leaves it unchanged, which is why it may never grow.
        std::size_t n = table.pileCards(11).size() + table.pileCards(12).size();
        for (int p = 0; p < 7; ++p) n += table.pileCards(p).size();
        return n;
    };
    std::vector<double> departures;
    // The limit of 20 departures is above the 16 expected, so extra ones would be noticed, yet the
    // loop ends.
    for (std::size_t before = left(); left() > 0 && departures.size() < 20;) {
        table.step();
        if (left() < before) departures.push_back(table.tree.time());
        ASSERT_GE(before, left());
        ASSERT_LE(before - left(), 1u) << "one card at a time";
        before = left();
    }
    ASSERT_EQ(departures.size(), 16u);
    for (std::size_t i = 1; i < departures.size(); ++i)
        EXPECT_GE(departures[i] - departures[i - 1], 0.2 - 1e-6) << "card " << i;

    // Sixteen cards go up; then the end of the game stores what the table shows.
    int score = 0, moves = 0;
    std::string clock;
    // The values are read before each step, so after the loop they hold what the table showed in
    // the last frame of play. The stored results are compared with these, not with what the end of
    // the game may change.
    for (int frame = 0; frame < 60 * 10 && table.game().isTimeGo; ++frame) {
        score = table.score();
        moves = table.moves();
        clock = table.game().textTemps->text();
        table.step();
    }
    ASSERT_FALSE(table.game().isTimeGo);
    // Recycling takes 150 down to 50, and 16 cards at 10 points each bring it to 210.
    EXPECT_EQ(score, 50 + 16 * 10);
    EXPECT_EQ(moves, movesBefore + 16);
    EXPECT_EQ(GamePref::getPoints(table.prefs), table.score());
    EXPECT_EQ(GamePref::getMovements(table.prefs), moves);
    EXPECT_EQ(GamePref::getTime(table.prefs), clock);
    EXPECT_EQ(GamePref::getWinMatches(table.prefs, GamePref::POCKER_1), 1);
    EXPECT_EQ(GamePref::getMaxPoints(table.prefs, GamePref::POCKER_1), score);
}

TEST_F(KlondikeAutoFinish, TheFinishScreenOpensSevenPointThreeSecondsAfterTheLastCard) {
    // An empty screen under the finish name lets the game switch to it without loading the real
    // one.
    table.tree.registerScreen(SceneManagerZarpo::FinishScene, [](engine::SceneTree&, Node&) {});
    app::test::LogLines log;
    tapFinish();
    double endStarted = -1;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // The end is noticed at the start of a frame, just after the step that caused it, so the
        // measured time can be off by a frame or so.
        if (endStarted < 0 && !table.game().isTimeGo) endStarted = table.tree.time();
        if (table.tree.activeScreen() == SceneManagerZarpo::FinishScene) break;
        table.step();
    }
    ASSERT_EQ(table.tree.activeScreen(), SceneManagerZarpo::FinishScene);
    // 0.4 s of waiting, 13 intervals of 0.3 s and 3 s more make 7.3 s. The tolerance is two and a
    // half frames.
    EXPECT_NEAR(table.tree.time() - endStarted, 0.4 + 13 * 0.3 + 3, 2.5 / 60);
    EXPECT_THAT(log.lines(), ::testing::Contains(::testing::StartsWith("Sha de mostrar anunci: ")))
        << "the win asks whether an advertisement is due";
}

struct ClosingCase {
    const char* name;
    int r;
    bool shiftsEvenPiles;
};
void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

class KlondikeClosing : public KlondikeAutoFinish,
                        public ::testing::WithParamInterface<ClosingCase> {};

// The pile places are noted before the finish, because one style moves some piles sideways and the
// others must leave them alone.
TEST_P(KlondikeClosing, TakesEveryCardDownAndShowsTheWin) {
    const ClosingCase& c = GetParam();
    std::vector<float> x;
    for (Node* p : table.game().pilonsTauler) x.push_back(p->localPosition().x);
    tapFinish();
    EXPECT_TRUE(table.game().textNCartes->node().activeInHierarchy());
    while (table.game().isTimeGo) table.step();
    // The empty stock's count leaves with the stock's last card.
    EXPECT_FALSE(table.game().textNCartes->node().activeInHierarchy());
    // Seeding waits until the game is over, as the choice of style must be the next draw from the
    // shared generator.
    app::StringUtil::rnd().seed(seedChoosing(c.r));
    // This is 4.5 s, just after the last card has been taken down. The win text must still be
    // hidden here and visible 1.1 s later.
    table.stepSeconds(0.4 + 13 * 0.3 + 0.2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(table.pileCards(7 + k).size(), 0u);
    // Only piles 0, 2, 4 and 6 shift, the outer ones by 1 and the inner ones by a half, away from
    // the middle.
    constexpr float kShift[] = {-1, 0, -0.5f, 0, 0.5f, 0, 1};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(table.game().pilonsTauler[i]->localPosition().x,
                        x[i] + (c.shiftsEvenPiles ? kShift[i] : 0))
            << "pile " << i;
    EXPECT_FALSE(table.game().textFinish->activeSelf());
    table.stepSeconds(1.1);
    EXPECT_TRUE(table.game().textFinish->activeSelf());
    // The animation moves cards between parents; the full deck must still be there afterwards.
    EXPECT_EQ(table.allCards().size(), 52u);
}

INSTANTIATE_TEST_SUITE_P(Styles, KlondikeClosing,
                         ::testing::Values(ClosingCase{"Raise", 0, false},
                                           ClosingCase{"Zigzag", 1, true},
                                           ClosingCase{"Stack", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Recycling costs 100, but the score stops at zero instead of going to -95. The 10 points added
// next must show as 10, so no hidden debt may remain.
TEST_F(KlondikeEnd, AScoreOfFiveRecycledInOneCardModeShowsZeroThenTen) {
    table.deal(false, false, 3);
    table.setScore(5);
    // Turn the whole stock, then once more to recycle.
    while (!table.pileCards(12).empty()) {
        // One card is turned for each tap, and each has to settle before the next. The tap after
        // the loop finds the stock empty and recycles the waste.
        table.tapStock();
        table.settle();
    }
    table.tapStock();
    table.settle();
    EXPECT_EQ(table.score(), 0);
    table.game().incrementarPunts(10);
    EXPECT_EQ(table.score(), 10);
}

// The finish is offered half-way through the last face-down card's turn; tapped before the turn
// ends, the turn's end gave that card a handler after the finish had taken them all.
TEST_F(KlondikeEnd, TheFinishTappedDuringTheLastTurnLeavesNoHandler) {
    table.deal(false, false, 5);
    // With tens on all foundations, the jack of suit 2 can go up at once. That exposes the
    // face-down king, the last card keeping the finish from being offered.
    TableLayout l = foundationsUpTo(10);
    l.tableau[0] = {cardText(13, 1), cardText(12, 2), cardText(11, 1)};
    l.tableau[1] = {"~" + cardText(13, 2), cardText(11, 2)};
    table.lay(l);
    // The king is kept by reference while it is certainly the lowest card of its pile; the finish
    // may later take it elsewhere.
    Node& king = *table.pileCards(1).front();
    table.tapCard(*table.pileCards(1).back());  // the jack goes up, the king turns
    for (int frame = 0; frame < 60 && !table.game().buttonAutocompletar->activeSelf(); ++frame)
        table.step();
    ASSERT_TRUE(table.game().buttonAutocompletar->activeSelf());
    // If the turn were already over, tapping now would not reach the overlap this test is about.
    ASSERT_NE(king.getComponent<GirarEffectCarta>(), nullptr) << "offered mid-turn";
    table.tapAt({table.game().buttonAutocompletar->position().x,
                 table.game().buttonAutocompletar->position().y});
    ASSERT_FALSE(table.game().buttonAutocompletar->activeSelf());
    // Three seconds run well past the 0.4 s turn and the step after it, in which a turned card
    // normally gets its handler. Checking every frame also catches one that appears only briefly.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        table.step();
        ASSERT_TRUE(table.game().allDraggables().empty())
            << "a handler came back " << frame << " frames into the finish";
    }
}

}  // namespace
}  // namespace klondike::test
