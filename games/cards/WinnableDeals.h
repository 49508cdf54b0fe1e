#pragma once

// New deals, proven winnable when the player asks for that: a draw from the mode's table of
// deals proven offline where there is one; else numbers drawn from the shared generator and tried
// under a short solver budget until one is won (deals the budget cannot decide are passed over,
// so there the easier deals come up more often than their share).
#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "games/cards/DealNumber.h"
#include "games/cards/SolveResult.h"
#include "games/cards/WinnableTable.h"

namespace engine {
class Prefs;
}

namespace cards {

struct NewDeal {
    std::uint32_t number = 0;
    bool proven = false;  // a solver won it
};

// "winnable_<game>": whether new deals are proven winnable; `byDefault` where the game's solver
// proves deals fast enough to deal without a wait.
bool winnableOnly(const engine::Prefs& prefs, const std::string& game, bool byDefault);
void setWinnableOnly(engine::Prefs& prefs, const std::string& game, bool on);

// `prove(number)` answers whether that deal is won within a short budget.
template <class Prove>
NewDeal drawDeal(engine::Random& random, bool winnable, const WinnableTable& table, Prove prove,
                 int maxTries = 400) {
    NewDeal deal;
    if (winnable && !table.empty()) return {table.pick(random), true};
    for (int i = 0; i < maxTries; ++i) {
        deal.number =
            static_cast<std::uint32_t>(random.range(1, static_cast<int>(kMaxDealNumber) + 1));
        if (!winnable) return deal;
        if (prove(deal.number) == Verdict::Won) {
            deal.proven = true;
            return deal;
        }
    }
    return deal;
}

}  // namespace cards
