// Completed suits leaving the table with their bonus, the clock and its penalty, and the end of
// a won game with its records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/ClockText.h"
#include "games/spider/GamePrefSpider.h"
#include "tests/app/LogLines.h"
#include "tests/games/spider/SpiderFixture.h"

namespace spider::test {
namespace {

using engine::Node;
using Cards = std::vector<std::string>;

// Follows a suit from the card that completes it to the end of the game. Most tests lay a pile
// that lacks its ace, place the ace by a tap or a stock deal, and then step time to see the count
// change first and the bonus and picture come later. The helpers here build those piles as card
// texts, where a leading "~" lays a card face down. Score checks start from the 50 points of a
// fresh deal, so each expected total is 50 plus the bonuses earned. The clock is tested both as a
// plain text function and through its penalty on a running table.
Cards run(int pal, int from, int to) {
    Cards out;
    for (int r = from; r >= to; --r) out.push_back(CardSpider(r, pal).ToString());
    return out;
}
// The left side is taken by value, so it can grow and be returned without touching the caller's
// list.
Cards operator+(Cards a, const Cards& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SpiderFixture, ACompletedSuitLeavesASecondAfterThePlacementWithItsBonus) {
    table.deal(GamePrefSpider::PALS_4);
    // King to two is twelve cards, so the ace on pile 1 is the thirteenth; the face-down nine
    // below them shows what happens to the card left behind.
    table.lay({.tableau = {{Cards{"~9#3"} + run(2, 13, 2), {"1#2"}}}});
    table.tapCard(*table.pileCards(1)[0]);
    // The suit is counted with the placement, while the bonus and the picture wait for the second
    // to pass.
    EXPECT_EQ(table.game().palsComplets, 1);
    EXPECT_EQ(table.pileTexts(0), Cards{"9#3"}) << "the suit leaves the pile at once";
    table.stepSeconds(0.9);
    EXPECT_EQ(table.score(), 50);
    EXPECT_EQ(table.suitsShown(), 0);
    table.stepSeconds(0.2);
    // 5 for the nine that turns face up and 100 for the suit.
    EXPECT_EQ(table.score(), 50 + 5 + 100);
    ASSERT_EQ(table.suitsShown(), 1);
    // The finished suit is shown by the picture of its ace.
    EXPECT_EQ(table.game().imagesPiloFinal[0]->picture(), table.game().getSprite({1, 2}));
    table.settle();
    EXPECT_EQ(table.allCards().size(), 1u) << "the suit's cards are gone";
    EXPECT_TRUE(CanvasGameSpider::isCartaDestapada(table.pileCards(0)[0]));
    EXPECT_TRUE(table.handled(*table.pileCards(0)[0]));
    EXPECT_EQ(table.game().capaSortida->childCount(), 0u);
}

struct NotCompleteCase {
    const char* name;
    Cards pile;
};
void PrintTo(const NotCompleteCase& c, std::ostream* os) {
    *os << c.name;
}

class SpiderNotComplete : public SpiderFixture,
                          public ::testing::WithParamInterface<NotCompleteCase> {};

TEST_P(SpiderNotComplete, StaysOnTheTable) {
    table.deal(GamePrefSpider::PALS_4);
    // The case lists the pile as it should end up; its last card starts on pile 1, so the tap
    // itself triggers the check for a complete suit.
    Cards pile = GetParam().pile;
    pile.pop_back();  // the ace is placed by a tap
    table.lay({.tableau = {{pile, {GetParam().pile.back()}}}});
    table.tapCard(*table.pileCards(1)[0]);
    table.settle();
    // The full size proves both that the ace did land and that nothing left afterwards.
    EXPECT_EQ(table.pileTexts(0).size(), GetParam().pile.size());
    EXPECT_EQ(table.game().palsComplets, 0);
    EXPECT_EQ(table.suitsShown(), 0);
    EXPECT_EQ(table.score(), 50);
}

// Each case misses one condition: thirteen cards in order but a king of another suit, a whole suit
// whose king is still face down, and a run of only twelve cards.
INSTANTIATE_TEST_SUITE_P(
    Spider, SpiderNotComplete,
    ::testing::Values(NotCompleteCase{"KingOfAnotherSuit", Cards{"13#1"} + run(2, 12, 1)},
                      NotCompleteCase{"FaceDownKing", Cards{"~13#2"} + run(2, 12, 1)},
                      NotCompleteCase{"QueenToAceOnly", run(2, 12, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpiderFixture, OneStockDealCanCompleteTwoSuitsAndBothLeave) {
    table.deal(GamePrefSpider::PALS_1);
    // The eight piles between the two runs are empty, and the stock still deals over them.
    table.lay(
        {.tableau = {{run(4, 13, 2), {}, {}, {}, {}, {}, {}, {}, {}, run(4, 13, 2)}}, .stacks = 1});
    // The stock's last ten cards: an ace for piles 0 and 9.
    auto& deck = table.game().cartesBaralla;
    ASSERT_EQ(deck.size(), 10u);
    deck.assign(10, CardSpider(5, 4));
    // The aces go at both ends of the ten cards, so they reach piles 0 and 9 whichever end is
    // dealt first; the fives are only filler.
    deck[0] = deck[9] = CardSpider(1, 4);
    table.tapStock();
    EXPECT_EQ(table.game().palsComplets, 2);
    table.settle();
    EXPECT_EQ(table.suitsShown(), 2);
    // Two suits at 100 each, with no turning bonus because no card lay face down.
    EXPECT_EQ(table.score(), 50 + 200);
    EXPECT_TRUE(table.pileCards(0).empty());
    EXPECT_TRUE(table.pileCards(9).empty());
}

TEST(SpiderClock, ShowsWholeMinutesAndSecondsNeverSixty) {
    // Fractions are dropped, not rounded, so 59.99 stays at 00:59. Minutes run on past the hour,
    // 6000 s being 100:00, and a negative time shows as zero.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00"},      {59.99, "00:59"}, {60, "01:00"},    {61.5, "01:01"},
                 {3599.9, "59:59"}, {3600, "60:00"},  {6000, "100:00"}, {-3, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(cards::clockText(c.seconds), c.text) << c.seconds;
}

TEST_F(SpiderFixture, ClockCostsTwoPointsEveryTenSecondsOfPlayButNeverBelowZero) {
    table.deal(GamePrefSpider::PALS_1);
    const float start = table.game().timer;
    ASSERT_LT(start, 1.5f);
    // The clock has already run for a moment when the deal settles, so that time is subtracted to
    // stop at about 9.95 s, just before the first penalty. The next step takes it to about 10.05
    // s.
    table.stepSeconds(10.0 - start - 0.05);
    EXPECT_EQ(table.score(), 50);
    table.stepSeconds(0.1);
    EXPECT_EQ(table.score(), 48);
    table.stepSeconds(10);
    EXPECT_EQ(table.score(), 46);
    EXPECT_EQ(table.game().textTemps->text(), "00:20");
    // With one point left, a penalty of two would give -1; the score must stop at 0.
    table.setScore(1);
    table.stepSeconds(10);
    EXPECT_EQ(table.score(), 0);
}

TEST_F(SpiderFixture, TheEighthSuitEndsTheGameAndStoresTheResultUnderTheModesKeys) {
    table.deal(GamePrefSpider::PALS_2);
    table.lay({.tableau = {{run(3, 13, 2), {"1#3"}}}, .stacks = 0});
    // Seven suits are marked as done by hand, both in the count and in their pictures, so that the
    // tap below completes the eighth.
    table.game().palsComplets = 7;
    for (int k = 0; k < 7; ++k)
        table.game().imagesPiloFinal[static_cast<std::size_t>(k)]->setEnabled(true);
    // The number ending each key is the mode, so these are the earlier records of the mode being
    // played.
    table.prefs.setInt("spider_win_matches1", 4);
    table.prefs.setInt("spider_max_points1", 900);
    table.prefs.setInt("win_matches1", 2);  // Klondike's mode 1
    table.stepSeconds(5);
    app::test::LogLines log;
    table.tapCard(*table.pileCards(1)[0]);
    // The game ends when the last suit leaves, one second after its ace is placed, so this stops
    // just after the end.
    table.stepSeconds(1.05);
    EXPECT_FALSE(table.game().isTimeGo);
    const int points = table.score();
    const std::string time = table.game().textTemps->text();
    EXPECT_EQ(GamePrefSpider::getWinMatches(table.prefs), 5);
    EXPECT_EQ(table.prefs.getInt("spider_win_matches1", 0), 5);
    // This short game scores far less than 900, so the win is added but the best score stays.
    EXPECT_EQ(table.prefs.getInt("spider_max_points1", 0), 900);
    EXPECT_EQ(table.prefs.getInt("win_matches1", 0), 2) << "Klondike's records stay as they were";
    EXPECT_FALSE(table.prefs.hasKey("max_points1"));
    EXPECT_EQ(table.prefs.getInt("points", 0), points);
    EXPECT_EQ(table.prefs.getInt("movements", 0), 1);
    EXPECT_EQ(table.prefs.getString("time", ""), time);
    EXPECT_FALSE(table.game().textFinish->activeSelf());
    table.stepSeconds(0.5);
    EXPECT_TRUE(table.game().textFinish->activeSelf());
    for (const Node* pile : table.game().pilonsTauler)
        EXPECT_FALSE(pile->getComponent<engine::ui::Image>()->enabled());
    table.stepSeconds(0.5);
    EXPECT_EQ(table.game().textTemps->text(), time) << "the clock stopped";
    EXPECT_EQ(table.tree.activeScreen(), "GameSceneSpider");
    // By now about 2.5 s have passed since the end, against about 1 s at the check before.
    table.stepSeconds(1.5);
    EXPECT_EQ(table.tree.activeScreen(), "FinishGameSceneSpider") << "2.4 s after the end";
    EXPECT_THAT(log.lines(), ::testing::Contains(::testing::StartsWith("Sha de mostrar anunci: ")))
        << "the win asks whether an advertisement is due";
}

}  // namespace
}  // namespace spider::test
