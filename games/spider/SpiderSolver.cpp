#include "games/spider/SpiderSolver.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_set>

namespace spider {

namespace {
int rank(SCard c) {
    return c & 15;
}
int suit(SCard c) {
    return c >> 4;
}

// Where the run that can be lifted begins: the longest run of one suit down to the top.
int runStart(const STable& t, int i) {
    const auto& p = t.piles[static_cast<std::size_t>(i)];
    int d = static_cast<int>(p.size()) - 1;
    while (d > t.down[static_cast<std::size_t>(i)] &&
           rank(p[static_cast<std::size_t>(d - 1)]) == rank(p[static_cast<std::size_t>(d)]) + 1 &&
           suit(p[static_cast<std::size_t>(d - 1)]) == suit(p[static_cast<std::size_t>(d)]))
        --d;
    return d;
}

// Past the limit: the run descends to an ace and the face-up cards under it rise to a king.
bool completesRun(const STable& t, int from, int d, int to) {
    const auto& src = t.piles[static_cast<std::size_t>(from)];
    if (rank(src.back()) != 1) return false;
    int expected = rank(src[static_cast<std::size_t>(d)]) + 1;
    const auto& dest = t.piles[static_cast<std::size_t>(to)];
    for (int k = static_cast<int>(dest.size()) - 1; k >= t.down[static_cast<std::size_t>(to)];
         --k) {
        if (rank(dest[static_cast<std::size_t>(k)]) != expected) return false;
        if (expected == 13) return true;
        ++expected;
    }
    return false;
}

bool mayMove(const STable& t, int from, int d, int to) {
    if (from == to) return false;
    const auto& src = t.piles[static_cast<std::size_t>(from)];
    const auto& dest = t.piles[static_cast<std::size_t>(to)];
    const SCard c = src[static_cast<std::size_t>(d)];
    const int n = static_cast<int>(dest.size() + src.size()) - d + stacksLeft(t);
    if (n <= kMaxPile) return dest.empty() || rank(dest.back()) == rank(c) + 1;
    return !dest.empty() && completesRun(t, from, d, to);
}

void turnTop(STable& t, std::size_t i) {
    if (!t.piles[i].empty() && static_cast<int>(t.piles[i].size()) == t.down[i]) --t.down[i];
}

// A king-to-ace run of one suit on top leaves the table.
void removeComplete(STable& t, std::size_t i) {
    auto& p = t.piles[i];
    if (p.size() < 13) return;
    const std::size_t base = p.size() - 13;
    if (static_cast<int>(base) < t.down[i]) return;
    for (std::size_t k = 0; k < 13; ++k)
        if (rank(p[base + k]) != 13 - static_cast<int>(k) || suit(p[base + k]) != suit(p.back()))
            return;
    p.resize(base);
    ++t.completed;
    turnTop(t, i);
}

std::string key(const STable& t) {
    std::array<std::string, kPiles> piles;
    for (std::size_t i = 0; i < kPiles; ++i) {
        piles[i].push_back(static_cast<char>(t.down[i] + 1));
        piles[i].append(t.piles[i].begin(), t.piles[i].end());
    }
    // Once the stock is out, which pile is which no longer matters.
    if (t.stock.empty()) std::sort(piles.begin(), piles.end());
    std::string k;
    for (const auto& p : piles) k += p + '|';
    k += static_cast<char>(t.stock.size());
    return k;
}

constexpr int kBreak = 8, kSuitBreak = 4, kEmpty = 10, kDown = 12, kUnder = 3, kStackCost = 40;

// Lower is better: suits still on the table, face-down cards, breaks in the face-up cards, cards
// under each pile's movable run, stacks still to deal; an empty pile counts for.

int cost(const STable& t) {
    int c = 200 * (8 - t.completed);
    for (std::size_t i = 0; i < kPiles; ++i) {
        const auto& p = t.piles[i];
        c += kDown * t.down[i];
        // Each break in the face-up cards: a card not on its own suit one rank higher.
        for (std::size_t k = static_cast<std::size_t>(t.down[i]) + 1; k < p.size(); ++k)
            c += rank(p[k - 1]) != rank(p[k]) + 1 ? kBreak
                 : suit(p[k - 1]) != suit(p[k])   ? kSuitBreak
                                                  : 0;
        if (p.empty()) c -= kEmpty;
        if (!p.empty()) c += kUnder * (runStart(t, static_cast<int>(i)) - t.down[i]);
    }
    c += kStackCost * stacksLeft(t);
    return c;
}
}  // namespace

STable dealTable(const std::vector<SCard>& deck) {
    STable t;
    std::size_t at = 0;
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k < (row == 5 ? 4 : kPiles) && at < deck.size(); ++k)
            t.piles[static_cast<std::size_t>(k)].push_back(deck[at++]);
    for (std::size_t i = 0; i < kPiles; ++i) t.down[i] = static_cast<int>(t.piles[i].size()) - 1;
    t.stock.assign(deck.begin() + static_cast<std::ptrdiff_t>(at), deck.end());
    return t;
}

int stacksLeft(const STable& t) {
    return static_cast<int>((t.stock.size() + kPiles - 1) / kPiles);
}

namespace {
// Moves worth trying: a run already on its own suit one rank higher stays there (unless the move
// completes a suit), and a whole pile never goes onto an empty one. Leaving the first kind out
// is what keeps the search small; it also means an exhausted search proves nothing.
std::vector<SMove> usefulMoves(const STable& t, bool& leftOut) {
    std::vector<SMove> out;
    for (int i = 0; i < kPiles; ++i) {
        const auto& p = t.piles[static_cast<std::size_t>(i)];
        if (p.empty()) continue;
        const int first = runStart(t, i);
        for (int d = first; d < static_cast<int>(p.size()); ++d) {
            const SCard c = p[static_cast<std::size_t>(d)];
            const bool seated = d > first;
            for (int j = 0; j < kPiles; ++j) {
                if (d == 0 && t.piles[static_cast<std::size_t>(j)].empty()) continue;
                if (!mayMove(t, i, d, j)) continue;
                if (seated && !(rank(p.back()) == 1 && completesRun(t, i, d, j))) {
                    leftOut = true;
                    continue;
                }
                out.push_back({false, c, i, j});
            }
        }
    }
    if (!t.stock.empty()) out.push_back({true, 0, 0, 0});
    return out;
}
}  // namespace

std::vector<SMove> legalMoves(const STable& t) {
    std::vector<SMove> out;
    for (int i = 0; i < kPiles; ++i) {
        const auto& p = t.piles[static_cast<std::size_t>(i)];
        if (p.empty()) continue;
        for (int d = runStart(t, i); d < static_cast<int>(p.size()); ++d)
            for (int j = 0; j < kPiles; ++j) {
                // A whole pile onto an empty one changes nothing.
                if (d == 0 && t.piles[static_cast<std::size_t>(j)].empty()) continue;
                if (mayMove(t, i, d, j))
                    out.push_back({false, p[static_cast<std::size_t>(d)], i, j});
            }
    }
    if (!t.stock.empty()) out.push_back({true, 0, 0, 0});
    return out;
}

bool isLegal(const STable& t, const SMove& m) {
    if (m.deal) return !t.stock.empty();
    if (m.from < 0 || m.from >= kPiles || m.to < 0 || m.to >= kPiles) return false;
    const auto& p = t.piles[static_cast<std::size_t>(m.from)];
    for (int d = p.empty() ? 0 : runStart(t, m.from); d < static_cast<int>(p.size()); ++d)
        if (p[static_cast<std::size_t>(d)] == m.card) return mayMove(t, m.from, d, m.to);
    return false;
}

void applyMove(STable& t, const SMove& m) {
    if (m.deal) {
        for (std::size_t i = 0; i < kPiles && !t.stock.empty(); ++i) {
            t.piles[i].push_back(t.stock.front());
            t.stock.erase(t.stock.begin());
        }
        for (std::size_t i = 0; i < kPiles; ++i) removeComplete(t, i);
        return;
    }
    auto& src = t.piles[static_cast<std::size_t>(m.from)];
    auto& dest = t.piles[static_cast<std::size_t>(m.to)];
    const auto at =
        std::find(src.begin() + t.down[static_cast<std::size_t>(m.from)], src.end(), m.card);
    dest.insert(dest.end(), at, src.end());
    src.erase(at, src.end());
    turnTop(t, static_cast<std::size_t>(m.from));
    removeComplete(t, static_cast<std::size_t>(m.to));
}

bool isWon(const STable& t) {
    return t.completed == 8;
}

cards::SolveResult<SMove> solveTable(const STable& start, cards::SolveBudget budget) {
    struct Node {
        STable table;
        int parent;
        SMove move;
    };
    cards::SolveResult<SMove> result;
    bool leftOut = false;
    std::vector<Node> nodes{{start, -1, {}}};
    std::unordered_set<std::string> seen{key(start)};
    // Cost, then the newest node first: among equals the search goes deeper rather than wider.
    using Entry = std::pair<int, int>;  // cost, minus the node's number
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({cost(start), 0});
    while (!open.empty()) {
        if (nodes.size() >= budget.maxStates) {
            result.states = nodes.size();
            return result;
        }
        const auto at = static_cast<std::size_t>(-open.top().second);
        open.pop();
        if (isWon(nodes[at].table)) {
            for (auto n = static_cast<int>(at); nodes[static_cast<std::size_t>(n)].parent >= 0;
                 n = nodes[static_cast<std::size_t>(n)].parent)
                result.line.push_back(nodes[static_cast<std::size_t>(n)].move);
            std::reverse(result.line.begin(), result.line.end());
            result.verdict = cards::Verdict::Won;
            result.states = nodes.size();
            return result;
        }
        for (const SMove& m : usefulMoves(nodes[at].table, leftOut)) {
            STable next = nodes[at].table;
            applyMove(next, m);
            if (!seen.insert(key(next)).second) continue;
            const int c = cost(next);
            nodes.push_back({std::move(next), static_cast<int>(at), m});
            open.push({c, 1 - static_cast<int>(nodes.size())});
        }
    }
    result.verdict = leftOut ? cards::Verdict::Unknown : cards::Verdict::Lost;
    result.states = nodes.size();
    return result;
}

}  // namespace spider
