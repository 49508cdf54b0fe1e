#pragma once

// The game's own solver, under the names these tests use.
#include <optional>
#include <vector>

#include "games/freecell/FreeCellSolver.h"

namespace freecell::test {

using freecell::applyMove;
using freecell::riseAutomatically;
using freecell::SolverCard;
using freecell::SolverMove;
using freecell::SolverTable;
using freecell::tapDoes;

// The moves that win the deal, or nothing when none were found within `maxStates`.
inline std::optional<std::vector<SolverMove>> solve(const SolverTable& start,
                                                    int maxStates = 400000) {
    auto r = solveTable(start, {static_cast<std::size_t>(maxStates)});
    if (r.verdict != cards::Verdict::Won) return std::nullopt;
    return r.line;
}

}  // namespace freecell::test
