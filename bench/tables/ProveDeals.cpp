// Proves deals offline for the tables of winnable deals: for each number of a range, the solver's
// answer under a large budget, one line each ("N won|lost|unknown POSITIONS").
//   prove-deals GAME FROM TO BUDGET   GAME: freecell, klondike-poker-1, klondike-poker-3,
//                                     klondike-spanish-1, klondike-spanish-3,
//                                     spider-1, spider-2, spider-4
// bench/tables/pack.py turns the lines into the bit tables in assets/winnable/.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "games/freecell/FreeCellDeals.h"
#include "games/klondike/KlondikeDeals.h"
#include "games/spider/SpiderDeals.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: prove-deals GAME FROM TO BUDGET\n";
        return 2;
    }
    const std::string game = argv[1];
    const auto from = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const auto to = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
    const cards::SolveBudget budget{std::strtoull(argv[4], nullptr, 10)};
    for (std::uint32_t n = from; n <= to && n >= from; ++n) {
        cards::Verdict v = cards::Verdict::Unknown;
        std::size_t states = 0;
        if (game == "freecell") {
            const auto r = freecell::solveTable(freecell::tableOf(freecell::dealNumber(n)), budget);
            v = r.verdict;
            states = r.states;
        } else if (game.rfind("klondike-", 0) == 0) {
            const bool spanish = game.find("spanish") != std::string::npos;
            const int draw = game.back() == '3' ? 3 : 1;
            const auto r = klondike::solveTable(
                klondike::tableOf(klondike::deckNumber(n, spanish), spanish, draw), budget);
            v = r.verdict;
            states = r.states;
        } else if (game == "spider-1" || game == "spider-2" || game == "spider-4") {
            const int mode = game.back() == '1' ? 0 : game.back() == '2' ? 1 : 2;
            const auto r = spider::solveTable(spider::tableOf(spider::deckNumber(n, mode)), budget);
            v = r.verdict;
            states = r.states;
        } else {
            std::cerr << "unknown game \"" << game << "\"\n";
            return 2;
        }
        std::printf("%u %s %zu\n", n, cards::verdictText(v), states);
        std::fflush(stdout);
    }
    return 0;
}
