#include "games/klondike/KlondikeSolver.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_set>

namespace klondike {

namespace {
int rank(KCard c) {
    return c & 15;
}
int suit(KCard c) {
    return c >> 4;
}
// Clubs and spades against hearts and diamonds, as the table groups its suits.
int group(KCard c) {
    return suit(c) == 1 || suit(c) == 3 ? 0 : 1;
}
bool fits(const KTable& t, KCard moved, KCard below) {
    return rank(below) == rank(moved) + 1 && (t.spanish || group(below) != group(moved));
}
bool fitsPile(const KTable& t, KCard moved, int j) {
    const auto& p = t.piles[static_cast<std::size_t>(j)];
    return p.empty() ? rank(moved) == t.ranks : fits(t, moved, p.back());
}
bool fitsFoundation(const KTable& t, KCard c) {
    return rank(c) == t.foundations[static_cast<std::size_t>(suit(c) - 1)] + 1;
}
int total(const KTable& t) {
    return t.foundations[0] + t.foundations[1] + t.foundations[2] + t.foundations[3];
}
// A card no other card can still need to be built on.
bool safeHome(const KTable& t, KCard c) {
    if (!fitsFoundation(t, c)) return false;
    if (rank(c) <= 2) return true;
    for (int k = 0; k < 4; ++k) {
        const KCard other = static_cast<KCard>(1 + 16 * (k + 1));
        if (k + 1 == suit(c) || (!t.spanish && group(other) == group(c))) continue;
        if (t.foundations[static_cast<std::size_t>(k)] < rank(c) - 1) return false;
    }
    return true;
}

std::string key(const KTable& t) {
    std::array<std::string, 7> piles;
    for (std::size_t i = 0; i < 7; ++i) {
        piles[i].push_back(static_cast<char>(t.down[i] + 1));
        piles[i].append(t.piles[i].begin(), t.piles[i].end());
    }
    std::sort(piles.begin(), piles.end());
    std::string k;
    for (const auto& p : piles) k += p + '|';
    k.append(t.stock.begin(), t.stock.end());
    k += '|';
    k.append(t.waste.begin(), t.waste.end());
    for (int f : t.foundations) k += static_cast<char>(f + 1);
    return k;
}

int cost(const KTable& t) {
    int c = 0;
    for (std::size_t i = 0; i < 7; ++i) c += 12 * t.down[i];
    c += 2 * (t.ranks * 4 - total(t));
    c += static_cast<int>(t.stock.size() + t.waste.size()) / 2;
    return c;
}
}  // namespace

KTable dealTable(const std::vector<KCard>& deck, bool spanish, int draw) {
    KTable t;
    t.spanish = spanish;
    t.ranks = spanish ? 12 : 13;
    t.draw = draw;
    t.stock = deck;
    for (int row = 7; row >= 1; --row)
        for (int i = 0; i < row; ++i) {
            t.piles[static_cast<std::size_t>(i)].push_back(t.stock.back());
            t.stock.pop_back();
        }
    for (std::size_t i = 0; i < 7; ++i) t.down[i] = static_cast<int>(t.piles[i].size()) - 1;
    return t;
}

std::vector<KMove> legalMoves(const KTable& t) {
    using From = KMove::From;
    using To = KMove::To;
    std::vector<KMove> out;
    // A card that goes home safely is the only move worth trying.
    if (!t.waste.empty() && safeHome(t, t.waste.back()))
        return {{From::Waste, t.waste.back(), To::Foundation, suit(t.waste.back()) - 1}};
    for (const auto& p : t.piles)
        if (!p.empty() && safeHome(t, p.back()))
            return {{From::Pile, p.back(), To::Foundation, suit(p.back()) - 1}};
    if (!t.waste.empty()) {
        const KCard w = t.waste.back();
        if (fitsFoundation(t, w)) out.push_back({From::Waste, w, To::Foundation, suit(w) - 1});
        for (int j = 0; j < 7; ++j)
            if (fitsPile(t, w, j)) out.push_back({From::Waste, w, To::Pile, j});
    }
    for (int i = 0; i < 7; ++i) {
        const auto& p = t.piles[static_cast<std::size_t>(i)];
        if (p.empty()) continue;
        if (fitsFoundation(t, p.back()))
            out.push_back({From::Pile, p.back(), To::Foundation, suit(p.back()) - 1});
        for (int d = t.down[static_cast<std::size_t>(i)]; d < static_cast<int>(p.size()); ++d) {
            const KCard c = p[static_cast<std::size_t>(d)];
            for (int j = 0; j < 7; ++j) {
                if (j == i) continue;
                // A whole pile onto an empty one changes nothing.
                if (d == 0 && t.piles[static_cast<std::size_t>(j)].empty()) continue;
                if (fitsPile(t, c, j)) out.push_back({From::Pile, c, To::Pile, j});
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        const int f = t.foundations[static_cast<std::size_t>(k)];
        if (f == 0) continue;
        const KCard c = static_cast<KCard>(f + 16 * (k + 1));
        for (int j = 0; j < 7; ++j)
            if (!t.piles[static_cast<std::size_t>(j)].empty() && fitsPile(t, c, j))
                out.push_back({From::Foundation, c, To::Pile, j});
    }
    if (!t.stock.empty() || !t.waste.empty()) out.push_back({From::Stock, 0, To::Pile, 0});
    return out;
}

bool isLegal(const KTable& t, const KMove& m) {
    using From = KMove::From;
    switch (m.from) {
        case From::Stock:
            return !t.stock.empty() || !t.waste.empty();
        case From::Waste:
            if (t.waste.empty() || t.waste.back() != m.card) return false;
            break;
        case From::Foundation:
            if (suit(m.card) < 1 || suit(m.card) > 4 ||
                t.foundations[static_cast<std::size_t>(suit(m.card) - 1)] != rank(m.card) ||
                rank(m.card) == 0 || m.to != KMove::To::Pile)
                return false;
            break;
        case From::Pile: {
            bool found = false;
            for (int i = 0; i < 7 && !found; ++i) {
                const auto& p = t.piles[static_cast<std::size_t>(i)];
                for (int d = t.down[static_cast<std::size_t>(i)]; d < static_cast<int>(p.size());
                     ++d)
                    if (p[static_cast<std::size_t>(d)] == m.card) {
                        found = m.to == KMove::To::Pile ? m.index != i
                                                        : d + 1 == static_cast<int>(p.size());
                        break;
                    }
            }
            if (!found) return false;
            break;
        }
    }
    if (m.to == KMove::To::Foundation)
        return m.index == suit(m.card) - 1 && fitsFoundation(t, m.card);
    return m.index >= 0 && m.index < 7 && fitsPile(t, m.card, m.index);
}

void applyMove(KTable& t, const KMove& m) {
    using From = KMove::From;
    if (m.from == From::Stock) {
        if (t.stock.empty()) {
            t.stock.assign(t.waste.rbegin(), t.waste.rend());
            t.waste.clear();
        }
        for (int n = 0; n < t.draw && !t.stock.empty(); ++n) {
            t.waste.push_back(t.stock.back());
            t.stock.pop_back();
        }
        return;
    }
    std::vector<KCard> moved;
    if (m.from == From::Waste) {
        moved.push_back(t.waste.back());
        t.waste.pop_back();
    } else if (m.from == From::Foundation) {
        moved.push_back(m.card);
        --t.foundations[static_cast<std::size_t>(suit(m.card) - 1)];
    } else {
        for (std::size_t i = 0; i < 7; ++i) {
            auto& p = t.piles[i];
            const auto at = std::find(p.begin(), p.end(), m.card);
            if (at == p.end()) continue;
            moved.assign(at, p.end());
            p.erase(at, p.end());
            if (!p.empty() && static_cast<int>(p.size()) == t.down[i]) --t.down[i];
            break;
        }
    }
    if (m.to == KMove::To::Foundation)
        ++t.foundations[static_cast<std::size_t>(m.index)];
    else {
        auto& dest = t.piles[static_cast<std::size_t>(m.index)];
        dest.insert(dest.end(), moved.begin(), moved.end());
    }
}

bool finishesByItself(const KTable& t) {
    for (int d : t.down)
        if (d > 0) return false;
    return t.draw == 1 || (t.stock.empty() && t.waste.empty());
}

bool tapDoes(const KTable& t, const KMove& m) {
    if (m.from == KMove::From::Stock) return true;
    // A tap tries the card's foundation first (a loose card only), then the piles from 6 down.
    bool loose = m.from != KMove::From::Pile;
    for (const auto& p : t.piles)
        if (!p.empty() && p.back() == m.card) loose = true;
    if (loose && m.from != KMove::From::Foundation && fitsFoundation(t, m.card))
        return m.to == KMove::To::Foundation;
    for (int j = 6; j >= 0; --j)
        if (fitsPile(t, m.card, j)) return m.to == KMove::To::Pile && m.index == j;
    return false;
}

cards::SolveResult<KMove> solveTable(const KTable& start, cards::SolveBudget budget) {
    struct Node {
        KTable table;
        int parent;
        KMove move;
    };
    cards::SolveResult<KMove> result;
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
        const int at = -open.top().second;
        open.pop();
        if (finishesByItself(nodes[static_cast<std::size_t>(at)].table)) {
            for (int n = at; nodes[static_cast<std::size_t>(n)].parent >= 0;
                 n = nodes[static_cast<std::size_t>(n)].parent)
                result.line.push_back(nodes[static_cast<std::size_t>(n)].move);
            std::reverse(result.line.begin(), result.line.end());
            result.verdict = cards::Verdict::Won;
            result.states = nodes.size();
            return result;
        }
        for (const KMove& m : legalMoves(nodes[static_cast<std::size_t>(at)].table)) {
            KTable next = nodes[static_cast<std::size_t>(at)].table;
            applyMove(next, m);
            if (!seen.insert(key(next)).second) continue;
            const int c = cost(next);
            nodes.push_back({std::move(next), at, m});
            open.push({c, 1 - static_cast<int>(nodes.size())});
        }
    }
    result.verdict = cards::Verdict::Lost;
    result.states = nodes.size();
    return result;
}

}  // namespace klondike
