// The solvers: new winnable deals per mode (a thousand each, p50 and p99 of the time one takes,
// on one core), and the solvers' speed and answers on numbered deals under a large budget.
// Peak memory is the process's: run one benchmark per process to read it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "games/cards/BackgroundSearch.h"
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
        out.push_back(
            {suits == 1   ? "Spider1"
             : suits == 2 ? "Spider2"
                          : "Spider4",
             [mode](std::uint32_t n, std::size_t b) {
                 const auto r =
                     spider::solveTable(spider::tableOf(spider::deckNumber(n, mode)), {b});
                 return std::pair{r.verdict, r.states};
             },
             spider::CanvasGameSpider::kDealBudget, spider::CanvasGameSpider::tableName(mode)});
    }
    return out;
}

// A thousand new deals with winnable deals on, as the table draws them. Spider four suits, with
// no table, shows what the retry loop costs there.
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

// Tables in mid-game: deal 617 of FreeCell, deal 5 of Klondike (poker deck, draw one) and deal 1
// of one-suit Spider, a third of a winning line played.
template <class Table, class Solve, class Apply>
Table midGame(Table t, Solve solve, Apply apply) {
    const auto line = solve(t).line;
    for (std::size_t i = 0; i < line.size() / 3; ++i) apply(t, line[i]);
    return t;
}

struct MidGame {
    freecell::SolverTable fc = midGame(
        freecell::tableOf(freecell::dealNumber(617)),
        [](const auto& t) { return freecell::solveTable(t); },
        [](auto& t, const auto& m) { freecell::applyMove(t, m); });
    klondike::KTable kl = midGame(
        klondike::tableOf(klondike::deckNumber(5, false), false, 1),
        [](const auto& t) { return klondike::solveTable(t); },
        [](auto& t, const auto& m) { klondike::applyMove(t, m); });
    spider::STable sp = midGame(
        spider::tableOf(spider::deckNumber(1, 0)),
        [](const auto& t) {
            return spider::solveTable(t, {spider::CanvasGameSpider::kSolveBudget});
        },
        [](auto& t, const auto& m) { spider::applyMove(t, m); });
};

const char* kHintGames[] = {"FreeCell", "KlondikePoker1", "Spider1"};

// The hint's latency: from the press to the answer in hand, the search on its worker thread
// under the hint's budget, as the table runs it; and the longest the frame thread was held.
void BM_HintMidGame(benchmark::State& state) {
    static const MidGame tables;
    const int game = static_cast<int>(state.range(0));
    state.SetLabel(kHintGames[game]);
    double held = 0;
    for (auto _ : state) {
        const auto pressed = Clock::now();
        auto wait = [&](auto& search) {
            held = std::max(
                held, std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
            while (!search.take()) std::this_thread::yield();
        };
        if (game == 0) {
            cards::BackgroundSearch<cards::SolveResult<freecell::SolverMove>> search;
            search.start([t = tables.fc](std::stop_token stop) {
                return freecell::solveTable(t, {freecell::CanvasGameFreeCell::kHintBudget, stop});
            });
            wait(search);
        } else if (game == 1) {
            cards::BackgroundSearch<cards::SolveResult<klondike::KMove>> search;
            search.start([t = tables.kl](std::stop_token stop) {
                return klondike::solveTable(t, {klondike::CanvasGame::kHintBudget, stop});
            });
            wait(search);
        } else {
            cards::BackgroundSearch<cards::SolveResult<spider::SMove>> search;
            search.start([t = tables.sp](std::stop_token stop) {
                return spider::solveTable(t, {spider::CanvasGameSpider::kHintBudget, stop});
            });
            wait(search);
        }
    }
    state.counters["frame_thread_ms"] = held;
}
BENCHMARK(BM_HintMidGame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
