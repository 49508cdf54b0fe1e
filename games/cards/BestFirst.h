#pragma once

// The search the three solvers share: best first on a cost, the newest of equal cost first, so
// among equals it goes deeper rather than wider. Positions are kept small: each one's packed bytes
// in a chunked store, its parent and the move that made it, and the positions seen as a set of
// 64-bit hashes of their canonical form (two of a few million positions share a hash with a
// chance of about one in a million million). A search keeps roughly 60 to 80 bytes per position.
//
// A game `G` gives:
//   using Table, Step;                      the position, and a move packed small
//   void pack(const Table&, std::vector<std::uint8_t>&) const;   appends the bytes
//   void unpack(const std::uint8_t*, Table&) const;
//   std::uint64_t hash(const Table&) const;  equal for positions the rules treat alike
//   int cost(const Table&) const;            lower is nearer a win
//   bool won(const Table&) const;
//   void steps(const Table&, std::vector<Step>&, bool& leftOut) const;   the moves worth trying;
//                                            leftOut set when a legal move was passed over
//   void apply(Table&, Step) const;
#include <absl/container/flat_hash_set.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <queue>
#include <vector>

#include "games/cards/SolveResult.h"

namespace cards {

// Packed positions, each whole inside one chunk, so a chunk never moves once written.
class PackedStore {
  public:
    std::uint32_t add(const std::vector<std::uint8_t>& bytes);
    const std::uint8_t* at(std::uint32_t ref) const {
        return chunks_[ref >> kChunkBits].get() + (ref & kChunkMask);
    }
    std::size_t bytes() const { return chunks_.size() << kChunkBits; }

  private:
    static constexpr std::uint32_t kChunkBits = 20;
    static constexpr std::uint32_t kChunkMask = (1u << kChunkBits) - 1;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    std::uint32_t used_ = 1u << kChunkBits;  // in the last chunk
};

// The answer the search gives: the steps that win, whether it was a proof, positions kept; and,
// when asked for, the lines to the cheapest positions seen, cheapest first.
template <class Step>
struct SearchAnswer {
    Verdict verdict = Verdict::Unknown;
    std::vector<Step> line;
    std::size_t states = 0;
    std::vector<std::vector<Step>> best;
};

template <class G>
SearchAnswer<typename G::Step> bestFirst(const G& game, const typename G::Table& start,
                                         const SolveBudget& budget, std::size_t keepBest = 0) {
    using Step = typename G::Step;
    struct Node {
        std::uint32_t ref;
        std::int32_t parent;
        Step step;
    };
    SearchAnswer<Step> answer;
    PackedStore store;
    std::deque<Node> nodes;
    absl::flat_hash_set<std::uint64_t> seen;
    // Cost in the high half, and the node's number turned over in the low half: the smallest
    // entry is the cheapest, the newest among equals.
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open;
    auto entry = [](int cost, std::size_t node) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cost + (1 << 30))) << 32) |
               (0xffffffffu - static_cast<std::uint32_t>(node));
    };
    auto lineTo = [&](std::size_t n) {
        std::vector<Step> line;
        for (auto k = static_cast<std::int32_t>(n); nodes[static_cast<std::size_t>(k)].parent >= 0;
             k = nodes[static_cast<std::size_t>(k)].parent)
            line.push_back(nodes[static_cast<std::size_t>(k)].step);
        std::reverse(line.begin(), line.end());
        return line;
    };
    // The cheapest positions seen, the dearest of them on top.
    std::priority_queue<std::uint64_t> best;
    std::vector<std::uint8_t> bytes;
    auto keep = [&](const typename G::Table& t, std::int32_t parent, Step step) {
        bytes.clear();
        game.pack(t, bytes);
        nodes.push_back({store.add(bytes), parent, step});
        const std::uint64_t e = entry(game.cost(t), nodes.size() - 1);
        open.push(e);
        if (keepBest == 0) return;
        if (best.size() < keepBest)
            best.push(e);
        else if (e < best.top()) {
            best.pop();
            best.push(e);
        }
    };
    auto node = [](std::uint64_t e) {
        return static_cast<std::size_t>(0xffffffffu - (e & 0xffffffffu));
    };
    bool leftOut = false;
    seen.insert(game.hash(start));
    keep(start, -1, Step{});
    typename G::Table at = start, next = start;
    std::vector<Step> steps;
    std::size_t expanded = 0;
    while (!open.empty()) {
        if (nodes.size() >= budget.maxStates) break;
        if ((++expanded & 1023) == 0 && budget.stop.stop_requested()) break;
        const std::size_t n = node(open.top());
        open.pop();
        game.unpack(store.at(nodes[n].ref), at);
        if (game.won(at)) {
            answer.line = lineTo(n);
            answer.verdict = Verdict::Won;
            answer.states = nodes.size();
            return answer;
        }
        steps.clear();
        game.steps(at, steps, leftOut);
        for (const Step s : steps) {
            next = at;
            game.apply(next, s);
            if (!seen.insert(game.hash(next)).second) continue;
            keep(next, static_cast<std::int32_t>(n), s);
        }
    }
    // Every position reachable was seen and none is won: lost, unless moves were passed over.
    if (open.empty() && !leftOut) answer.verdict = Verdict::Lost;
    answer.states = nodes.size();
    for (; !best.empty(); best.pop()) answer.best.push_back(lineTo(node(best.top())));
    std::reverse(answer.best.begin(), answer.best.end());
    return answer;
}

// A 64-bit hash of a run of bytes; a game sums those of parts whose order does not matter.
std::uint64_t hashBytes(const std::uint8_t* bytes, std::size_t n);
inline std::uint64_t hashBytes(const std::vector<std::uint8_t>& b) {
    return hashBytes(b.data(), b.size());
}

}  // namespace cards
