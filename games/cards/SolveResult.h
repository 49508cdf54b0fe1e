#pragma once

#include <cstddef>
#include <stop_token>
#include <vector>

namespace cards {

// What a solver found within its budget: a winning line, a proof that none exists (every
// position reachable was seen), or neither.
enum class Verdict { Won, Lost, Unknown };

// The limits a search keeps to: positions kept (each costs memory), and a stop asked from
// outside (a search on a worker thread that is no longer wanted).
struct SolveBudget {
    std::size_t maxStates = 400000;
    std::stop_token stop = {};
};

template <class Move>
struct SolveResult {
    Verdict verdict = Verdict::Unknown;
    std::vector<Move> line;  // the moves that win, when won
    std::size_t states = 0;  // positions kept
};

const char* verdictText(Verdict v);

}  // namespace cards
