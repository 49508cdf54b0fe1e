#pragma once

// A solver for a FreeCell table under this game's rules: the run limit without doubling (one
// card, plus one per empty free cell and per empty cascade), and the cards that rise by
// themselves after each move. Pure positions and moves: nothing of the screen.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/cards/SolveResult.h"

namespace freecell {

// A card as rank + 16 * suit; 0 is no card.
using SolverCard = std::uint8_t;

struct SolverTable {
    std::array<std::vector<SolverCard>, 8> cascades;  // bottom first
    std::array<SolverCard, 4> cells{};
    std::array<int, 4> foundations{};  // cards on foundation k (suit k + 1)
    bool operator==(const SolverTable&) const = default;
};

struct SolverMove {
    enum class Place { Cascade, Cell, Foundation };
    std::string card;  // the text form of the card moved ("7#3")
    Place to = Place::Cascade;
    int index = 0;
    int automatic = 0;  // the cards that rise by themselves after it
};

// The automatic moves after a move of `last` (rank + 16 * suit), as the table makes them;
// returns how many cards rose.
int riseAutomatically(SolverTable& t, SolverCard last);
// Whether a tap on the card of `m` sends it where `m` does: the table's own choice of place.
bool tapDoes(const SolverTable& t, const SolverMove& m);
// Whether `m` is a move the rules allow on `t`.
bool isLegal(const SolverTable& t, const SolverMove& m);
// Applies a move (and its automatic moves) to the table.
void applyMove(SolverTable& t, const SolverMove& m);
bool isWon(const SolverTable& t);
// Best first within the budget: the line that wins, a proof that none does, or unknown.
cards::SolveResult<SolverMove> solveTable(const SolverTable& start, cards::SolveBudget budget = {});

}  // namespace freecell
