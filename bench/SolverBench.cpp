// The solvers: new winnable deals per mode (a thousand each, p50 and p99 of the time one takes,
// on one core), and the solvers' speed and answers on numbered deals under a large budget.
// Peak memory is the process's: run one benchmark per process to read it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "games/cards/WinnableDeals.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/FreeCellDeals.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/KlondikeDeals.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/SpiderDeals.h"

namespace {

using Clock = std::chrono::steady_clock;

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

struct Mode {
    const char* name;
    // Solves deal `n` under `budget`; answers the verdict and the positions kept.
    std::function<std::pair<cards::Verdict, std::size_t>(std::uint32_t n, std::size_t budget)>
        solve;
    std::size_t dealBudget;
    std::string table;  // the mode's table of deals proven winnable, if any
};

std::vector<Mode> modes() {
    std::vector<Mode> out;
    out.push_back({"FreeCell",
                   [](std::uint32_t n, std::size_t b) {
                       const auto r =
                           freecell::solveTable(freecell::tableOf(freecell::dealNumber(n)), {b});
                       return std::pair{r.verdict, r.states};
                   },
                   freecell::CanvasGameFreeCell::kDealBudget, "freecell"});
    for (const bool spanish : {false, true})
        for (const int draw : {1, 3})
            out.push_back(
                {spanish ? (draw == 1 ? "KlondikeSpanish1" : "KlondikeSpanish3")
                         : (draw == 1 ? "KlondikePoker1" : "KlondikePoker3"),
                 [spanish, draw](std::uint32_t n, std::size_t b) {
                     const auto r = klondike::solveTable(
                         klondike::tableOf(klondike::deckNumber(n, spanish), spanish, draw), {b});
                     return std::pair{r.verdict, r.states};
                 },
                 klondike::CanvasGame::kDealBudget,
                 klondike::CanvasGame::tableName(spanish, draw)});
    for (const int suits : {1, 2, 4}) {
        const int mode = suits == 1 ? 0 : suits == 2 ? 1 : 2;
        out.push_back({suits == 1   ? "Spider1"
                       : suits == 2 ? "Spider2"
                                    : "Spider4",
                       [mode](std::uint32_t n, std::size_t b) {
                           const auto r = spider::solveTable(
                               spider::tableOf(spider::deckNumber(n, mode)), {b});
                           return std::pair{r.verdict, r.states};
                       },
                       spider::CanvasGameSpider::kDealBudget, ""});
    }
    return out;
}

// A thousand new deals with winnable deals on, as the table draws them. Spider, with no table,
// shows what the retry loop costs there.
void BM_WinnableDeal(benchmark::State& state) {
    const Mode mode = modes().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(mode.name);
    std::vector<double> ms;
    int proven = 0;
    for (auto _ : state) {
        engine::Random random(12345);
        for (int i = 0; i < 1000; ++i) {
            // As a table deals: its mode's table read, a number drawn, the deck made.
            const auto start = Clock::now();
            const auto table = mode.table.empty() ? cards::WinnableTable()
                                                  : cards::WinnableTable::load(mode.table);
            const cards::NewDeal deal = cards::drawDeal(random, true, table, [&](std::uint32_t n) {
                return mode.solve(n, mode.dealBudget).first;
            });
            benchmark::DoNotOptimize(mode.solve(deal.number, 1));
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            proven += deal.proven;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["proven"] = static_cast<double>(proven) / static_cast<double>(ms.size());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WinnableDeal)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

// A thousand new deals of every mode with the menus' setting as it starts: winnable where the
// mode's deals are proven (a table), a plain number where they are not (Spider, "unproven").
void BM_NewDealByDefault(benchmark::State& state) {
    const Mode mode = modes().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(mode.name);
    std::vector<double> ms;
    for (auto _ : state) {
        engine::Random random(12345);
        for (int i = 0; i < 1000; ++i) {
            const auto start = Clock::now();
            const auto table = mode.table.empty() ? cards::WinnableTable()
                                                  : cards::WinnableTable::load(mode.table);
            const cards::NewDeal deal = cards::drawDeal(
                random, !mode.table.empty(), table,
                [&](std::uint32_t n) { return mode.solve(n, mode.dealBudget).first; });
            benchmark::DoNotOptimize(mode.solve(deal.number, 1));
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
}
BENCHMARK(BM_NewDealByDefault)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

// Deals 1 to 20 under a budget of half a million positions: how many are won, proven lost, left
// unknown, and positions kept per second.
constexpr std::uint32_t kDeals = 20;
constexpr std::size_t kBudget = 500000;

void BM_SolveDeals(benchmark::State& state) {
    const Mode mode = modes().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(mode.name);
    int won = 0, lost = 0, unknown = 0;
    double states = 0, seconds = 0;
    for (auto _ : state) {
        for (std::uint32_t n = 1; n <= kDeals; ++n) {
            const auto start = Clock::now();
            const auto [verdict, kept] = mode.solve(n, kBudget);
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
            states += static_cast<double>(kept);
            won += verdict == cards::Verdict::Won;
            lost += verdict == cards::Verdict::Lost;
            unknown += verdict == cards::Verdict::Unknown;
        }
    }
    state.counters["won"] = won;
    state.counters["lost"] = lost;
    state.counters["unknown"] = unknown;
    state.counters["states_per_s"] = states / seconds;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SolveDeals)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A hint on a table in mid-game: deal 617 of FreeCell and deal 5 of Klondike (poker deck, draw
// one), a third of their winning lines played, then solved with a hint's budget.
void BM_HintMidGame(benchmark::State& state) {
    const bool freeCell = state.range(0) == 0;
    state.SetLabel(freeCell ? "FreeCell" : "KlondikePoker1");
    auto fc = freecell::tableOf(freecell::dealNumber(617));
    auto kl = klondike::tableOf(klondike::deckNumber(5, false), false, 1);
    if (freeCell) {
        const auto line = freecell::solveTable(fc).line;
        for (std::size_t i = 0; i < line.size() / 3; ++i) freecell::applyMove(fc, line[i]);
    } else {
        const auto line = klondike::solveTable(kl).line;
        for (std::size_t i = 0; i < line.size() / 3; ++i) klondike::applyMove(kl, line[i]);
    }
    for (auto _ : state) {
        if (freeCell)
            benchmark::DoNotOptimize(
                freecell::solveTable(fc, {freecell::CanvasGameFreeCell::kHintBudget}));
        else
            benchmark::DoNotOptimize(klondike::solveTable(kl, {klondike::CanvasGame::kHintBudget}));
    }
}
BENCHMARK(BM_HintMidGame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
