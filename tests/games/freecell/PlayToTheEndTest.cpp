// A deal played to its end by taps and drags through the real screen, and by a script of taps
// and drags of the nodes a dump names: the finish screen, the result in the store and ten more
// coins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "economy/CoinsHelper.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "services/GPSID.h"
#include "tests/app/LogLines.h"
#include "tests/games/freecell/FreeCellFixture.h"
#include "tests/games/freecell/FreeCellSolver.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace freecell::test {
namespace {

using engine::Node;

// The seed of the deal the script plays.
constexpr std::uint32_t kScriptSeed = 5;
const std::string kScript = std::string(TEST_FIXTURES_DIR) + "/freecell/win_seed_5.txt";

SolverTable read(const FreeCellTable& t) {
    SolverTable out;
    auto card = [](const Node* n) {
        const CardFreeCell c = CanvasGameFreeCell::getCard(n);
        return static_cast<SolverCard>(c.numero + 16 * c.pal);
    };
    for (int i = 0; i < 8; ++i)
        for (const Node* n : t.pileCards(t.cascade(i))) out.cascades[i].push_back(card(n));
    for (int j = 0; j < 4; ++j)
        if (const auto cards = t.pileCards(t.cell(j)); !cards.empty())
            out.cells[j] = card(cards[0]);
    for (int k = 0; k < 4; ++k)
        out.foundations[k] = static_cast<int>(t.pileCards(t.foundation(k)).size());
    return out;
}

std::string show(const SolverTable& t) {
    std::ostringstream s;
    for (const auto& c : t.cascades) {
        for (SolverCard x : c) s << (x & 15) << "#" << (x >> 4) << " ";
        s << "\n";
    }
    for (SolverCard x : t.cells) s << (x & 15) << "#" << (x >> 4) << " ";
    s << "| " << t.foundations[0] << t.foundations[1] << t.foundations[2] << t.foundations[3]
      << "\n";
    return s.str();
}

bool same(const SolverTable& a, const SolverTable& b) {
    return a.cascades == b.cascades && a.cells == b.cells && a.foundations == b.foundations;
}

const Node& target(const FreeCellTable& t, const SolverMove& m) {
    switch (m.to) {
        case SolverMove::Place::Cascade:
            return t.cascade(m.index);
        case SolverMove::Place::Cell:
            return t.cell(m.index);
        case SolverMove::Place::Foundation:
            break;
    }
    return t.foundation(m.index);
}

// A script line per move: a tap on the card when the table would send it there, else a drag
// onto the top card of a cascade, or onto the pile.
std::string scriptOf(const FreeCellTable& t, const SolverTable& start,
                     const std::vector<SolverMove>& moves) {
    std::ostringstream s;
    s << "# From the main menu to FreeCell, then deal " << kScriptSeed << " (--seed " << kScriptSeed
      << ") won by " << moves.size() << " taps and drags,\n# each followed by a wait for the cards"
      << " that rise by themselves after it. Written by PlayToTheEndTest\n# "
         "(FREECELL_WRITE_SCRIPT=FILE)."
      << "\nload MainSceneZorarured\nwait 1\ntap ButtonGame2\nwait 1\ntap ButtonPlay\nwait 4\n"
      << "expect CanvasGame active true\nprefs\n";
    SolverTable table = start;
    for (const SolverMove& m : moves) {
        std::string onto;
        if (m.to == SolverMove::Place::Cascade && !table.cascades[m.index].empty()) {
            const SolverCard top = table.cascades[m.index].back();
            onto = "Card" + std::to_string(top & 15) + "#" + std::to_string(top >> 4);
        } else {
            onto = target(t, m).name();
        }
        // A tap where it sends the card to the same place, else a drag.
        if (tapDoes(table, m))
            s << "tap Card" << m.card;
        else
            s << "drag Card" << m.card << " " << onto;
        s << "\nwait " << 1 + 0.5 * m.automatic << "\n";
        applyMove(table, m);
    }
    s << "wait 3\nexpect CanvasFinish active true\nwait 3\nprefs\n"
      << "# The next game deals again.\ntap ButtonSiguiente\nwait 4\n"
      << "expect CanvasGame active true\nexpect TextPunts text 200\n"
      << "# The milestones and the win, as the game service received them.\nservice\n";
    return s.str();
}

class FreeCellToTheEnd : public FreeCellFixture,
                         public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(FreeCellToTheEnd, ADealIsWonByTapsAndDragsAndEndsOnTheFinishScreenWithTenCoins) {
    table.deal(GetParam());
    app::test::LogLines log;
    const SolverTable start = read(table);
    const auto moves = solve(start);
    ASSERT_TRUE(moves) << "no solution found";
    const char* out = std::getenv("FREECELL_WRITE_SCRIPT");
    if (out && GetParam() == kScriptSeed) std::ofstream(out) << scriptOf(table, start, *moves);
    SolverTable expected = start;
    for (const SolverMove& m : *moves) {
        if (tapDoes(expected, m))
            table.tapCard(table.card(m.card));
        else
            table.dragTo(table.card(m.card), target(table, m));
        applyMove(expected, m);
        if (expected.foundations == std::array<int, 4>{13, 13, 13, 13}) {
            // The last cards rise; the finish screen opens 2.4 s after the last one lands.
            table.stepSeconds(0.5 * m.automatic + 1);
            break;
        }
        table.settle(30);
        // The handlers come back a moment after the last glide.
        table.stepSeconds(0.25);
        ASSERT_TRUE(same(read(table), expected)) << "after " << m.card << "\n"
                                                 << show(read(table)) << "expected\n"
                                                 << show(expected);
    }
    EXPECT_FALSE(table.game().isTimeGo);
    EXPECT_EQ(GamePrefFreeCell::getWinMatches(table.prefs), 1);
    EXPECT_EQ(GamePrefFreeCell::getPoints(table.prefs), table.score());
    table.stepSeconds(3);
    EXPECT_EQ(table.tree.activeScreen(), "FinishGameSceneFreeCell");
    table.stepSeconds(3);
    EXPECT_EQ(economy::CoinsHelper::getCoins(table.prefs), 10);
    EXPECT_THAT(log.lines(), ::testing::Contains(::testing::StartsWith("Sha de mostrar anunci: ")))
        << "the win asks whether an advertisement is due";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreeCellToTheEnd, ::testing::Values(5u, 11u, 23u, 42u, 99u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(FreeCellScript, WinsTheDealItWasWrittenFor) {
    std::ifstream file(kScript);
    ASSERT_TRUE(file) << kScript;
    // With an interstitial ready, the end of the game shows it before the finish screen.
    std::stringstream in;
    in << "ads-set default ready\n" << file.rdbuf() << "ads\n";
    auto app = tools::AppContext::headless(kScriptSeed);
    app->tree().camera().setScreenSize(1080, 1920);
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
    std::ostringstream out, err;
    ASSERT_EQ(tools::ScriptRunner(*app, screen, out, err).run(in, kScript), 0) << err.str();
    EXPECT_EQ(GamePrefFreeCell::getWinMatches(app->prefs()), 1);
    // The store as printed on the table before the game, and after the finish screen.
    std::istringstream lines(out.str());
    std::string before, after, service, ads;
    std::getline(lines, before);
    std::getline(lines, after);
    std::getline(lines, service);
    std::getline(lines, ads);
    const auto coins = [](const std::string& line) {
        return nlohmann::json::parse(line)["game_coins"]["value"].get<int>();
    };
    EXPECT_EQ(coins(after), coins(before) + 10);
    EXPECT_EQ(nlohmann::json::parse(after)["win_matches"]["value"], 1);
    EXPECT_EQ(nlohmann::json::parse(ads)["interstitials"], 1) << ads;
    // Signed in from the main menu: three milestones in their order, then the finish screen's
    // score, win and step.
    std::vector<std::string> calls;
    const nlohmann::json received = nlohmann::json::parse(service);
    for (const auto& c : received["calls"])
        if (c["call"] != "signIn:ok")
            calls.push_back(c["call"].get<std::string>() + " " + c["id"].get<std::string>());
    using services::GPSID;
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "reportProgress " + GPSID::achievement_colocar_los_cuatro_1(),
                         "reportProgress " + GPSID::achievement_colocar_los_cuatro_3(),
                         "reportProgress " + GPSID::achievement_colocar_los_cuatro_6(),
                         "reportScore " + GPSID::leaderboard_zorarured_freecell(),
                         "reportProgress " + GPSID::achievement_acabar_1_partida(),
                         "increment " + GPSID::achievement_acabar_5_partidas()}))
        << service;
}

}  // namespace
}  // namespace freecell::test
