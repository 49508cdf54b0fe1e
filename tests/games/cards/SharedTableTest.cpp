// What the three tables share, checked on each: the clock and its wake, the end of a won game
// and what it pays, and the card value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "economy/CoinsHelper.h"
#include "economy/FinishPayout.h"
#include "engine/Diagnostics.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "games/freecell/CanvasFinishFreeCell.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/CardFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"
#include "games/klondike/CanvasFinish.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Card.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "games/spider/CanvasFinishSpider.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/CardSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "tests/games/freecell/FreeCellFixture.h"
#include "tests/games/klondike/KlondikeFixture.h"
#include "tests/games/spider/SpiderFixture.h"

namespace cards::test {
namespace {

using economy::CoinsHelper;
using economy::FinishPayout;

// One table as these tests drive it: dealt and at rest, its clock, the start of the end of a
// won game, and its finish screen.
struct Table {
    // Owns the table that the functions below refer to, so they may be called only while this
    // pointer holds it.
    std::unique_ptr<CardTable> table;
    std::function<float()> timer;
    std::function<bool()> clockRuns;
    // Starts the game's own end task directly, so no test has to play a deal through to a win.
    std::function<void()> win;
    std::string finishScreen;
    // Opens the finish screen's leaderboard.
    std::function<void()> openLeaderboard;
};

// Holds a maker rather than a table, because the cases are registered before any test runs; each
// test then builds a fresh table in SetUp.
struct TableCase {
    const char* name;
    std::function<Table()> make;
};

// The finish screen must already be showing: the node and its component are used without a null
// check.
template <class Screen>
void openLeaderboardOf(engine::SceneTree& tree) {
    tree.findByName("CanvasFinish")->getComponent<Screen>()->openLeaderBoard();
}

Table klondike() {
    auto t = std::make_unique<klondike::test::KlondikeTable>();
    // The reference is to the table itself, not to the unique_ptr. Moving the pointer into the
    // result leaves the table where it is, so the lambdas that capture the reference stay valid.
    auto& k = *t;
    k.deal(false, false, 3);
    return {std::move(t),
            [&k] { return k.game().timer; },
            [&k] { return k.game().isTimeGo; },
            [&k] { k.game().startTask(k.game().finishPartida()); },
            klondike::SceneManagerZarpo::FinishScene,
            [&k] { openLeaderboardOf<klondike::CanvasFinish>(k.tree); }};
}

Table freecell() {
    auto t = std::make_unique<freecell::test::FreeCellTable>();
    auto& f = *t;
    f.deal(60);
    return {std::move(t),
            [&f] { return f.game().timer; },
            [&f] { return f.game().isTimeGo; },
            [&f] { f.game().startTask(f.game().finishPartida()); },
            freecell::SceneManagerZarpoFreeCell::FinishSceneFreeCell,
            [&f] { openLeaderboardOf<freecell::CanvasFinishFreeCell>(f.tree); }};
}

Table spider() {
    auto t = std::make_unique<spider::test::SpiderTable>();
    auto& s = *t;
    s.deal(spider::GamePrefSpider::PALS_1);
    return {std::move(t),
            [&s] { return s.game().timer; },
            [&s] { return s.game().isTimeGo; },
            [&s] { s.game().startTask(s.game().finishPartida()); },
            spider::SceneManagerZarpoSpider::FinishScene,
            [&s] { openLeaderboardOf<spider::CanvasFinishSpider>(s.tree); }};
}

class SharedTable : public ::testing::TestWithParam<TableCase> {
  protected:
    void SetUp() override { t = GetParam().make(); }
    CardTable& table() { return *t.table; }
    engine::SceneTree& tree() { return t.table->tree; }
    // Reads the stored balance, not a number shown on a screen, so coins that are still owed are
    // not included.
    int coins() { return CoinsHelper::getCoins(t.table->prefs); }
    // Frames until the finish screen shows (a closing animation takes some seconds).
    void reachFinish() {
        // Gives up after 1200 steps, 20 seconds at 60 frames a second. The assertion below leaves
        // only this helper: a test that calls it carries on after the failure.
        for (int i = 0; i < 20 * 60 && tree().activeScreen() != t.finishScreen; ++i) table().step();
        ASSERT_EQ(tree().activeScreen(), t.finishScreen);
    }
    // The interstitial's log lines of a won game's end are no concern here.
    engine::DiagnosticsCapture quiet;
    // Declared after the capture, so it is destroyed first and the capture is still in place while
    // the table is torn down.
    Table t;
};

// Replaces the frame loop with its sleeping form: ask the tree when the next task is due, skip
// that long, then run one frame of zero length. The clock has to count the skipped time although
// no frame carried it.
TEST_P(SharedTable, AnIdleTableLetsTheLoopSleepUntilTheClocksNextSecond) {
    ASSERT_TRUE(t.clockRuns());
    table().stepSeconds(0.5);
    for (int second = 0; second < 3; ++second) {
        // Asleep until each wake (the table's, or another task's): the skipped time counts, and
        // the clock reaches its next second at a wake, less than a second later.
        const float before = t.timer();
        // Adds up the sleeps within one clock second, since other tasks may wake the loop before
        // the clock does.
        double slept = 0;
        while (std::floor(t.timer()) == std::floor(before)) {
            ASSERT_FALSE(tree().busy()) << "at rest the table asks for no frames";
            const double due = tree().nextTaskTime() - tree().time();
            // Checked before sleeping: wakes after 0.4 and then 0.6 seconds pass, while a first
            // wake due in 1.2 seconds fails.
            ASSERT_LE(slept + due, 1.0 + 0.01) << "no wake by the clock's next second";
            const float was = t.timer();
            tree().skipIdleTime(due);
            tree().runFrame(0);
            slept += due;
            EXPECT_NEAR(t.timer() - was, due, 1e-3);
        }
        // Exactly one second further: a wake that came too late could jump over a second, which
        // the display would then never show. The next check allows the wake to be at most 0.02
        // seconds late.
        EXPECT_EQ(std::floor(t.timer()), std::floor(before) + 1) << "woken at " << t.timer();
        EXPECT_LT(t.timer() - std::floor(t.timer()), 0.02);
    }
}

TEST_P(SharedTable, TheClockStandsStillWhileTheWindowIsAway) {
    table().stepSeconds(0.5);
    const float before = t.timer();
    table().device.setInBackground(true);
    // A frame of zero length lets the table run with the new window state without adding play time
    // of its own.
    tree().runFrame(0);
    EXPECT_FALSE(tree().busy());
    // Minimised for a minute, woken now and then by other things.
    for (int i = 0; i < 6; ++i) {
        // Six skips of 10 seconds make the minute; none of it may reach the clock, which is
        // allowed to drift by only 0.05 seconds in all.
        tree().skipIdleTime(10);
        tree().runFrame(0);
    }
    table().device.setInBackground(false);
    tree().runFrame(0);
    EXPECT_NEAR(t.timer(), before, 0.05);
    table().stepSeconds(2);
    EXPECT_NEAR(t.timer(), before + 2, 0.1) << "and runs again once the window is back";
}

TEST_P(SharedTable, TheBackKeyDuringTheEndOfAWonGameKeepsItsReward) {
    const int before = coins();
    t.win();
    table().stepSeconds(0.5);
    // Credited and owed coins are added together, so the sum must already be the full reward
    // whichever part has been paid by now.
    EXPECT_EQ(coins() + FinishPayout::owed(table().prefs), before + FinishPayout::kWinCoins)
        << "owed from the moment the result is stored";
    // Pressed half a second into the end, before the finish screen is reached.
    tree().input().backKey();
    reachFinish();
    table().stepSeconds(3);
    EXPECT_EQ(coins(), before + FinishPayout::kWinCoins);
    // The balance alone would not show a debt left behind, which a later payout could credit a
    // second time.
    EXPECT_EQ(FinishPayout::owed(table().prefs), 0);
}

TEST_P(SharedTable, LeavingTheFinishScreenEarlyCreditsTheCoinsExactlyOnce) {
    const int before = coins();
    t.win();
    reachFinish();
    // Some coins have landed, some are in flight, some wait in the bag.
    table().stepSeconds(1.25);
    // This and the next check make sure the payout is really halfway: with nothing paid or nothing
    // owed, leaving early would not be put to the test.
    EXPECT_GT(coins(), before);
    EXPECT_GT(FinishPayout::owed(table().prefs), 0);
    // The same destination serves all three tables; what matters is that the finish screen goes
    // away in the middle of its payout.
    tree().loadScreenNow("MainSceneSpider");
    table().step();
    EXPECT_EQ(coins(), before + FinishPayout::kWinCoins);
    // Gives a coin that was in flight time to land, so that a second credit for it would show in
    // the balance.
    table().stepSeconds(3);
    EXPECT_EQ(coins(), before + FinishPayout::kWinCoins);
}

TEST_P(SharedTable, BackFromAGameServicePageTheFinishScreenPaysNothing) {
    const int before = coins();
    t.win();
    reachFinish();
    // Short enough to open the leaderboard while the payout may still be under way.
    table().stepSeconds(0.3);
    t.openLeaderboard();  // signed out: the first press signs in
    table().step(2);
    t.openLeaderboard();
    table().step(2);
    ASSERT_EQ(tree().activeScreen(), "GameServiceLeaderboard");
    EXPECT_EQ(coins(), before + FinishPayout::kWinCoins) << "the rest credited as the screen went";
    // Goes back from the service page to the finish screen, which must not start the reward again;
    // the three seconds below leave time for a repeated payout to show.
    tree().input().backKey();
    table().step(3);
    ASSERT_EQ(tree().activeScreen(), t.finishScreen);
    table().stepSeconds(3);
    EXPECT_EQ(coins(), before + FinishPayout::kWinCoins);
}

// The table's name becomes the end of the test name, as in
// Tables/SharedTable.TheClockStandsStillWhileTheWindowIsAway/Spider, so it has to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Tables, SharedTable,
                         ::testing::Values(TableCase{"Klondike", klondike},
                                           TableCase{"FreeCell", freecell},
                                           TableCase{"Spider", spider}),
                         [](const auto& info) { return std::string(info.param.name); });

// The card value of each game: its text form and parse, equality on the fields, the order and
// the hash by rank + 100 * suit.
template <class Card>
struct CardForm;
// Klondike writes the rank with two digits, so its 7 of suit 3 is 07#3 where the other two games
// write 7#3.
template <>
struct CardForm<klondike::Card> {
    static constexpr const char* sevenOfThree = "07#3";
    static constexpr const char* kingOfOne = "13#1";
    static constexpr const char* aceOfFour = "01#4";
};
template <>
struct CardForm<freecell::CardFreeCell> {
    static constexpr const char* sevenOfThree = "7#3";
    static constexpr const char* kingOfOne = "13#1";
    static constexpr const char* aceOfFour = "1#4";
};
// Spider writes its cards as FreeCell does and inherits the expected texts.
template <>
struct CardForm<spider::CardSpider> : CardForm<freecell::CardFreeCell> {};

template <class Card>
class CardValueTest : public ::testing::Test {};
using CardClasses = ::testing::Types<klondike::Card, freecell::CardFreeCell, spider::CardSpider>;
// Every TYPED_TEST below is compiled and run once for each of the three card classes, so all of
// them must offer the same constructors and methods.
TYPED_TEST_SUITE(CardValueTest, CardClasses);

TYPED_TEST(CardValueTest, TextFormReadsBackAndStrangeTextsAreRefused) {
    using Card = TypeParam;
    using Form = CardForm<Card>;
    // Cards are given as rank, then suit. The three cover a one-digit rank, a two-digit rank and
    // the lowest rank, which is where padding makes a difference.
    const struct {
        Card card;
        const char* text;
    } cases[] = {
        {{7, 3}, Form::sevenOfThree}, {{13, 1}, Form::kingOfOne}, {{1, 4}, Form::aceOfFour}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.card.ToString(), c.text);
        EXPECT_EQ(Card(std::string_view(c.text)), c.card) << c.text;
    }
    // Reading is looser than writing: each class accepts the padded form, even those that write
    // the rank without the zero.
    EXPECT_EQ(Card(std::string_view("07#3")), Card(7, 3)) << "a leading zero reads the same";
    EXPECT_EQ(Card(std::string_view("7#3#x")), Card(7, 3))
        << "pieces after a second # play no part";
    // Covers a missing separator, an empty rank or suit, letters in place of a number, and a
    // number followed by a space or letter. Unlike 7#3#x above, 7#3x has its stray letter inside
    // the suit piece, so it is refused.
    for (const char* bad : {"", "7", "#3", "7#", "x#3", "7#y", "7 #3", "7#3x"})
        EXPECT_THROW(Card{std::string_view(bad)}, std::invalid_argument) << bad;
}

TYPED_TEST(CardValueTest, EqualOnTheFieldsOrderedAndHashedByRankPlusHundredTimesSuit) {
    using Card = TypeParam;
    // One twin with equal fields, and one card that differs in each field alone, so an equality
    // that skipped either field would fail.
    const Card a(7, 3), same(7, 3), otherSuit(7, 2), otherRank(8, 3);
    EXPECT_TRUE(a.Equals(&same));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_FALSE(a.Equals(&otherSuit));
    EXPECT_FALSE(a.Equals(&otherRank));
    // The sum can be read off the number: 7 + 100 * 3 is 307, and 13 + 100 * 1 is 113.
    const struct {
        Card card;
        int hash;
    } hashes[] = {{a, 307}, {otherSuit, 207}, {Card(13, 1), 113}, {Card(1, 4), 401}};
    for (const auto& h : hashes) EXPECT_EQ(h.card.GetHashCode(), h.hash) << h.card.ToString();
    // A null card sorts before a real one.
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&same), 0);
    EXPECT_EQ(a.CompareTo(&otherSuit), 1);
    EXPECT_EQ(a.CompareTo(&otherRank), -1);
    const Card aceOfTwo(1, 2);
    // 113 against 201: the highest rank of one suit still comes before the ace of the next.
    EXPECT_TRUE(Card(13, 1) < aceOfTwo) << "the suit weighs more than the rank";
    // The second 7 of suit 3 is dropped as a duplicate, so four cards leave three. This needs the
    // hash and the equality to agree.
    std::unordered_set<Card> set{a, same, otherSuit, otherRank};
    EXPECT_EQ(set.size(), 3u);
}

}  // namespace
}  // namespace cards::test
