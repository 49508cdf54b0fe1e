#pragma once

// FreeCell's deals: the numbers 1 to 32,000 are the classic numbered deals in their well-known
// layout (the published linear congruential generator); higher numbers are our own shuffle.
#include <cstdint>
#include <vector>

#include "games/freecell/CardFreeCell.h"
#include "games/freecell/FreeCellSolver.h"

namespace freecell {

constexpr std::uint32_t kClassicDeals = 32000;

// The cards of a deal in the order the table lays them, with the cascade each goes to.
struct LaidDeal {
    std::vector<CardFreeCell> cards;
    std::vector<int> cascades;
};

// The deck in its order before a shuffle: rank by rank, each in suits 1 to 4.
std::vector<CardFreeCell> orderedDeck();
// A shuffled deck laid as the table always laid it: the last card onto cascade 4, going left.
LaidDeal layShuffled(std::vector<CardFreeCell> deck);
// Deal number `n` (1 and up).
LaidDeal dealNumber(std::uint32_t n);
SolverTable tableOf(const LaidDeal& deal);

}  // namespace freecell
