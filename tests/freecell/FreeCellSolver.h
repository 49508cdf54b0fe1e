#pragma once

// A solver for a FreeCell table under this game's rules (the run limit without doubling, the
// automatic moves that follow each move), to play a deal to its end through the real screen.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace freecell::test {

// A card as rank + 16 * suit; 0 is no card.
using SolverCard = std::uint8_t;

struct SolverTable {
    std::array<std::vector<SolverCard>, 8> cascades;  // bottom first
    std::array<SolverCard, 4> cells{};
    std::array<int, 4> foundations{};  // cards on foundation k (suit k + 1)
};

struct SolverMove {
    enum class Place { Cascade, Cell, Foundation };
    std::string card;  // the text form of the card dragged ("7#3")
    Place to = Place::Cascade;
    int index = 0;
    int automatic = 0;  // the cards that rise by themselves after it
};

// The automatic moves after a move of `last` (rank + 16 * suit), as the table makes them;
// returns how many cards rose.
int riseAutomatically(SolverTable& t, SolverCard last);
// Whether a tap on the card of `m` sends it where `m` does: the table's own choice of place.
bool tapDoes(const SolverTable& t, const SolverMove& m);
// Applies a move (and its automatic moves) to the table.
void applyMove(SolverTable& t, const SolverMove& m);
// The moves that win the deal, or nothing when none were found within `maxStates`.
std::optional<std::vector<SolverMove>> solve(const SolverTable& start, int maxStates = 400000);

}  // namespace freecell::test
