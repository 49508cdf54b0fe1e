// The clock and its penalty, the milestones, the end of a won game, the statistics and the
// finish screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/gameservice/ScriptedGameService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/klondike/GamePref.h"
#include "services/GPSID.h"
#include "tests/app/LogLines.h"
#include "tests/games/freecell/FreeCellFixture.h"
#include "tools/AppContext.h"

namespace freecell::test {
namespace {

using engine::Node;

// The calls the game service received, "what id" each.
std::vector<std::string> serviceCalls(const FreeCellTable& table) {
    std::vector<std::string> out;
    // A cast to a reference throws std::bad_cast if the program runs another service, so a wrong
    // set-up fails loudly rather than giving an empty list.
    auto& service = dynamic_cast<engine::ScriptedGameService&>(table.program().gameService());
    for (const auto& c : service.calls()) out.push_back(c.what + " " + c.id);
    return out;
}

using FreeCellClock = FreeCellFixture;

TEST_F(FreeCellClock, AnIdleTableLetsTheWindowSleepBetweenTheClocksSeconds) {
    table.deal(60);
    table.stepSeconds(0.3);
    EXPECT_FALSE(table.tree.busy());
    // The clock's text changes once a second, so the next task may lie at most that far off, plus
    // a little slack.
    EXPECT_LE(table.tree.nextTaskTime() - table.tree.time(), 1.01 + 1e-9);
    // Time the window skipped while asleep still counts.
    const float before = table.game().timer;
    // runFrame(0) adds no time itself, so the 0.9 seconds on the timer can only come from the
    // skip.
    table.tree.skipIdleTime(0.9);
    table.tree.runFrame(0);
    EXPECT_NEAR(table.game().timer - before, 0.9, 1e-4);
    // After a move the table keeps the window awake until the handlers are back.
    table.tapCard(*table.game().getLastCartaPilo(0));
    table.step();
    EXPECT_TRUE(table.tree.busy());
    table.settle();
    table.stepSeconds(0.3);
    EXPECT_FALSE(table.tree.busy());
    // Going quiet must not cost the cards their handlers.
    EXPECT_FALSE(table.game().allDraggables().empty());
}

TEST_F(FreeCellClock, RunsFromTheEndOfTheDealAndCostsTwoPointsEveryFiveSeconds) {
    table.open(61);
    // The deal is still running after 3.5 seconds, so the timer has not started.
    table.stepSeconds(3.5);
    EXPECT_EQ(table.game().timer, 0);
    while (!table.game().isTimeGo) table.step();
    EXPECT_EQ(table.score(), 200);
    // The score is read before each step, so the charge may come only in the frame that takes the
    // timer past 5: 200 becomes 198, and then 196 past 10.
    while (table.game().timer <= 5) {
        EXPECT_EQ(table.score(), 200);
        table.step();
    }
    EXPECT_EQ(table.score(), 198);
    EXPECT_EQ(table.game().textTemps->text(), "00:05");
    while (table.game().timer <= 10) table.step();
    EXPECT_EQ(table.score(), 196);
    // Whole seconds: 00:59 until the minute is full.
    table.game().timer = 59.9f - static_cast<float>(table.kFrame);
    // The timer was set one frame short, so this step lands on about 59.9, which must be cut to 59
    // and not rounded to 60.
    table.step();
    EXPECT_EQ(table.game().textTemps->text(), "00:59");
    table.game().timer = 60.0f - static_cast<float>(table.kFrame);
    table.step();
    EXPECT_EQ(table.game().textTemps->text(), "01:00");
    // Moves the next charge to 65 seconds. The score is then 1, so taking 2 would give -1 and has
    // to stop at 0.
    table.game().segonsPenalitzacio = 65;
    // Never below zero.
    table.setScore(1);
    while (table.game().timer <= 65) table.step();
    EXPECT_EQ(table.score(), 0);
}

using FreeCellEnd = FreeCellFixture;

// Everything up but the king of suit 4, which lies in a free cell.
TableLayout almostWon() {
    // The counts 13 + 13 + 13 + 12 make 51 cards and the king is the 52nd, so one placement wins.
    return {.cells = {"", "13#4"}, .foundations = {{13, 13, 13, 12}}, .sparePile = -1};
}

TEST_F(FreeCellEnd, MilestonesAreReportedOncePerGameInTheirOrder) {
    table.deal(62);
    CanvasGameFreeCell& g = table.game();
    // Each ace is alone on its cascade and so free to move at once.
    table.lay({.cascades = {{{"1#1"}, {"1#2"}, {"1#3"}, {"9#2"}, {"10#1"}, {"1#4"}}}});
    table.dragTo(table.card("1#1"), table.foundation(0));
    table.settle(5);
    // The three other aces rise by themselves; the last one reaches milestone 1.
    EXPECT_TRUE(g.isObjectiuAssolit(1));
    EXPECT_TRUE(g.disable1);
    EXPECT_FALSE(g.disable3);
    const std::vector<std::string> once{"reportProgress " +
                                        services::GPSID::achievement_colocar_los_cuatro_1()};
    // Comparing the whole list rather than searching it also shows that nothing was sent twice.
    EXPECT_EQ(serviceCalls(table), once);
    // Taking an ace off and putting it back reports nothing new.
    table.dragTo(table.card("1#4"), table.cell(0));
    table.settle(5);
    EXPECT_TRUE(g.disable1);
    EXPECT_FALSE(g.disable3);
    EXPECT_EQ(serviceCalls(table), once);
    // A new table starts with no milestone reported.
    table.deal(63);
    // Read through table.game() again, since g was taken before this deal.
    EXPECT_FALSE(table.game().disable1);
}

TEST_F(FreeCellEnd, TheThirteenthCardOfTheLastFoundationEndsTheGameAtOnce) {
    // Far above the 341 this win ends with, so the later check shows that a lower score leaves the
    // best alone.
    table.prefs.setInt("max_points", 10000);
    table.deal(64);
    table.lay(almostWon());
    CanvasGameFreeCell& g = table.game();
    // Lets the clock leave 00:00, so that comparing the stored time with it proves something.
    table.stepSeconds(2);
    table.setScore(321);
    const std::string clock = g.textTemps->text();
    EXPECT_NE(clock, "00:00");
    // Milestone 6 is long reached but never reported in this game: the winning placement does
    // not report it.
    app::test::LogLines log;
    table.dragTo(table.card("13#4"), table.foundation(3));
    // Nothing is settled after the drop: the clock has stopped and the result is stored already.
    EXPECT_FALSE(g.isTimeGo);
    EXPECT_FALSE(g.disable6);
    EXPECT_TRUE(serviceCalls(table).empty());
    // The placement itself earns 20: 321 + 20.
    EXPECT_EQ(GamePrefFreeCell::getPoints(table.prefs), 341);
    EXPECT_EQ(GamePrefFreeCell::getMovements(table.prefs), table.moves());
    EXPECT_EQ(GamePrefFreeCell::getTime(table.prefs), clock);
    EXPECT_EQ(GamePrefFreeCell::getWinMatches(table.prefs), 1);
    EXPECT_EQ(GamePrefFreeCell::getMaxPoints(table.prefs), 10000);
    EXPECT_FALSE(table.cascade(0).getComponent<engine::ui::Image>()->enabled());
    // 0.4 s later the message, 2 s after it the finish screen.
    table.stepSeconds(0.35);
    // The steps add up to 0.35, 0.45, 2.35 and 2.5 seconds, just before and after the two limits
    // of 0.4 and 2.4.
    EXPECT_FALSE(g.textFinish->activeSelf());
    table.stepSeconds(0.1);
    EXPECT_TRUE(g.textFinish->activeSelf());
    table.stepSeconds(1.9);
    EXPECT_EQ(table.tree.activeScreen(), "GameSceneFreeCell");
    table.stepSeconds(0.15);
    EXPECT_EQ(table.tree.activeScreen(), "FinishGameSceneFreeCell");
    EXPECT_THAT(log.lines(), ::testing::Contains(::testing::StartsWith("Sha de mostrar anunci: ")))
        << "the win asks whether an advertisement is due";
}

TEST_F(FreeCellEnd, AWinBeatingTheBestScoreIsStoredAsTheBest) {
    // Below the 200 points a deal starts with, so this win beats it.
    table.prefs.setInt("max_points", 100);
    table.deal(65);
    table.lay(almostWon());
    table.tapCard(table.card("13#4"));
    EXPECT_EQ(GamePrefFreeCell::getMaxPoints(table.prefs), table.score());
    EXPECT_GT(table.score(), 100);
}

TEST(GamePrefFreeCell, SharesTheLastResultWithTheOtherGamesButKeepsItsOwnRecords) {
    auto prefs = engine::Prefs::inMemory();
    EXPECT_EQ(GamePrefFreeCell::getTime(*prefs), "00:00");
    GamePrefFreeCell::savePoints(*prefs, 230);
    GamePrefFreeCell::saveMovements(*prefs, 88);
    GamePrefFreeCell::saveTime(*prefs, "04:10");
    GamePrefFreeCell::increaseWinMatches(*prefs);
    GamePrefFreeCell::saveMaxPoints(*prefs, 230);
    // A lower score is ignored, so the best stays 230.
    GamePrefFreeCell::saveMaxPoints(*prefs, 100);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(prefs->getInt("points", -1), 230);
    EXPECT_EQ(prefs->getInt("movements", -1), 88);
    EXPECT_EQ(prefs->getString("time", ""), "04:10");
    EXPECT_EQ(prefs->getInt("win_matches", -1), 1);
    EXPECT_EQ(prefs->getInt("max_points", -1), 230);
    // A Klondike win overwrites the last result, not FreeCell's records.
    klondike::GamePref::savePoints(*prefs, 50);
    klondike::GamePref::increaseWinMatches(*prefs);
    klondike::GamePref::saveMaxPoints(*prefs, 999);
    EXPECT_EQ(GamePrefFreeCell::getPoints(*prefs), 50);
    EXPECT_EQ(GamePrefFreeCell::getWinMatches(*prefs), 1);
    EXPECT_EQ(GamePrefFreeCell::getMaxPoints(*prefs), 230);
}

using FreeCellFinish = FreeCellFixture;

TEST_F(FreeCellFinish, ShowsTheResultAndCreditsTenCoinsEvenWhenLeftEarly) {
    economy::CoinsHelper::saveCoins(table.prefs, 40);
    GamePrefFreeCell::savePoints(table.prefs, 187);
    GamePrefFreeCell::saveTime(table.prefs, "07:42");
    table.prefs.setInt("win_matches", 3);
    // Opened directly, with no game played: the screen has only the stored values to show.
    table.tree.loadScreenNow("FinishGameSceneFreeCell");
    table.step();
    auto shown = [&](const char* name) {
        return table.tree.findByName(name)->getComponent<engine::ui::Text>()->text();
    };
    EXPECT_EQ(shown("TextNPoints"), "187");
    EXPECT_EQ(shown("TextNTime"), "07:42");
    EXPECT_EQ(shown("TextFinish"), "3");
    EXPECT_EQ(shown("TextNCoins"), "+10");
    // Coins are credited as they land. This stops part-way through the flight, with 1 to 9 of the
    // ten in the store.
    table.stepSeconds(1.25);
    const int landed = economy::CoinsHelper::getCoins(table.prefs) - 40;
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 10);
    table.tree.loadScreenNow("Demo");
    // Leaving pays out what had not landed: 40 + 10 = 50, whatever the count was at that moment.
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 50);
}

TEST_F(FreeCellFinish, ReportsTheScoreAndTheWinsAndNotAgainBackFromAServicePage) {
    GamePrefFreeCell::savePoints(table.prefs, 640);
    table.tree.loadScreenNow("FinishGameSceneFreeCell");
    table.step();
    const std::vector<std::string> reports{
        "reportScore " + services::GPSID::leaderboard_zorarured_freecell(),
        "reportProgress " + services::GPSID::achievement_acabar_1_partida(),
        "increment " + services::GPSID::achievement_acabar_5_partidas()};
    EXPECT_EQ(serviceCalls(table), reports);
    auto press = [&](const char* button) {
        // Calls the handler directly, without a pointer event, so the button's place on the screen
        // does not matter.
        table.tree.findByName(button)->getComponent<engine::ui::Button>()->onTap({});
        table.step(2);
    };
    press("ButtonLeaderBoard");  // signed out: a sign-in first
    press("ButtonLeaderBoard");
    ASSERT_NE(table.tree.activeScreen(), "FinishGameSceneFreeCell");
    table.tree.input().backKey();
    table.step(3);
    ASSERT_EQ(table.tree.activeScreen(), "FinishGameSceneFreeCell");
    // Long enough for a second flight of coins, or repeated reports, to show up.
    table.stepSeconds(3);
    const std::vector<std::string> calls = serviceCalls(table);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3), reports);
    // The three reports plus one call for each press. A second round of reports would make it 8.
    EXPECT_EQ(calls.size(), 5u);
    // Ten and not twenty, so coming back pays nothing more.
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 10);
}

TEST_F(FreeCellFinish, TheFlightAddsExactlyTenAndTheNextGameDealsAgain) {
    economy::CoinsHelper::saveCoins(table.prefs, 5);
    table.tree.loadScreenNow("FinishGameSceneFreeCell");
    table.stepSeconds(4);
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 15);
    EXPECT_FALSE(table.tree.findByName("PaquetCoin"));
    const Node* next = table.tree.findByName("ButtonSiguiente");
    // Tapped by position, so the input path is tested as well as the handler.
    table.tapAt({next->position().x, next->position().y});
    table.step();
    EXPECT_EQ(table.tree.activeScreen(), "GameSceneFreeCell");
    table.tree.loadScreenNow("Demo");
    // The flight had already paid all ten, so leaving adds nothing this time and the total stays 5
    // + 10.
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 15);
}

}  // namespace
}  // namespace freecell::test
