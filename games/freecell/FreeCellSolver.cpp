#include "games/freecell/FreeCellSolver.h"

#include <algorithm>
#include <queue>
#include <stdexcept>
#include <unordered_set>

namespace freecell {

namespace {
int rank(SolverCard c) {
    return c & 15;
}
int suit(SolverCard c) {
    return c >> 4;
}
int colour(SolverCard c) {
    return suit(c) == 2 || suit(c) == 3 ? 1 : 0;
}
std::string text(SolverCard c) {
    return std::to_string(rank(c)) + "#" + std::to_string(suit(c));
}
bool onto(SolverCard moved, SolverCard below) {
    return rank(below) == rank(moved) + 1 && colour(below) != colour(moved);
}

int empties(const SolverTable& t) {
    int n = 0;
    for (const auto& c : t.cascades) n += c.empty();
    for (SolverCard c : t.cells) n += c == 0;
    return n;
}

// Where the card lies: a cascade and position, a cell, or nowhere.
struct Where {
    int cascade = -1, depth = -1, cell = -1;
};
Where find(const SolverTable& t, SolverCard card) {
    for (int i = 0; i < 8; ++i)
        for (std::size_t d = 0; d < t.cascades[i].size(); ++d)
            if (t.cascades[i][d] == card) return {i, static_cast<int>(d), -1};
    for (int j = 0; j < 4; ++j)
        if (t.cells[j] == card) return {-1, -1, j};
    return {};
}

SolverCard parse(const std::string& s) {
    const auto hash = s.find('#');
    return static_cast<SolverCard>(std::stoi(s.substr(0, hash)) +
                                   16 * std::stoi(s.substr(hash + 1)));
}

std::string key(const SolverTable& t) {
    std::vector<std::string> cols;
    for (const auto& c : t.cascades) cols.emplace_back(c.begin(), c.end());
    std::sort(cols.begin(), cols.end());
    std::string k;
    for (const auto& c : cols) k += c + '|';
    std::array<SolverCard, 4> cells = t.cells;
    std::sort(cells.begin(), cells.end());
    k.append(cells.begin(), cells.end());
    for (int f : t.foundations) k += static_cast<char>(f + 1);
    return k;
}

int total(const SolverTable& t) {
    return t.foundations[0] + t.foundations[1] + t.foundations[2] + t.foundations[3];
}

// Lower is better: cards still out, and how deep the next cards each foundation needs lie.
int cost(const SolverTable& t) {
    int c = (52 - total(t)) * 8;
    for (int k = 0; k < 4; ++k) {
        if (t.foundations[k] == 13) continue;
        const Where w = find(t, static_cast<SolverCard>(t.foundations[k] + 1 + 16 * (k + 1)));
        if (w.cascade >= 0) c += 3 * (static_cast<int>(t.cascades[w.cascade].size()) - 1 - w.depth);
    }
    c -= 2 * empties(t);
    return c;
}

std::vector<SolverMove> movesOf(const SolverTable& t) {
    std::vector<SolverMove> out;
    const int free = empties(t);
    auto add = [&](SolverCard c, SolverMove::Place to, int index) {
        out.push_back({text(c), to, index, 0});
    };
    for (int i = 0; i < 8; ++i) {
        const auto& col = t.cascades[i];
        if (col.empty()) continue;
        const SolverCard top = col.back();
        if (rank(top) == t.foundations[suit(top) - 1] + 1)
            add(top, SolverMove::Place::Foundation, suit(top) - 1);
        // Runs from the top down while they stay in order.
        for (int d = static_cast<int>(col.size()) - 1; d >= 0; --d) {
            if (d + 1 < static_cast<int>(col.size()) && !onto(col[d + 1], col[d])) break;
            const int length = static_cast<int>(col.size()) - d;
            for (int j = 0; j < 8; ++j) {
                if (j == i) continue;
                const auto& dest = t.cascades[j];
                const int limit = 1 + free - (dest.empty() ? 1 : 0);
                if (length > limit) continue;
                if (dest.empty() ? d == 0 : !onto(col[d], dest.back())) continue;
                add(col[d], SolverMove::Place::Cascade, j);
            }
        }
        for (int j = 0; j < 4; ++j)
            if (t.cells[j] == 0) {
                add(top, SolverMove::Place::Cell, j);
                break;
            }
    }
    for (int j = 0; j < 4; ++j) {
        const SolverCard c = t.cells[j];
        if (c == 0) continue;
        if (rank(c) == t.foundations[suit(c) - 1] + 1)
            add(c, SolverMove::Place::Foundation, suit(c) - 1);
        bool toEmpty = false;
        for (int i = 0; i < 8; ++i) {
            const auto& dest = t.cascades[i];
            if (dest.empty() ? !toEmpty : onto(c, dest.back())) {
                add(c, SolverMove::Place::Cascade, i);
                toEmpty = toEmpty || dest.empty();
            }
        }
    }
    return out;
}

// Takes the card (and the run on it) off its place.
std::vector<SolverCard> lift(SolverTable& t, SolverCard card) {
    const Where w = find(t, card);
    if (w.cell >= 0) {
        t.cells[w.cell] = 0;
        return {card};
    }
    if (w.cascade < 0) throw std::logic_error("no card " + text(card));
    auto& col = t.cascades[w.cascade];
    std::vector<SolverCard> run(col.begin() + w.depth, col.end());
    col.resize(w.depth);
    return run;
}
}  // namespace

bool tapDoes(const SolverTable& t, const SolverMove& m) {
    const SolverCard card = parse(m.card);
    const Where w = find(t, card);
    const bool loose =
        w.cell >= 0 ||
        (w.cascade >= 0 && w.depth + 1 == static_cast<int>(t.cascades[w.cascade].size()));
    auto is = [&](SolverMove::Place to, int index) { return m.to == to && m.index == index; };
    if (loose && rank(card) == t.foundations[suit(card) - 1] + 1)
        return is(SolverMove::Place::Foundation, suit(card) - 1);
    const int b = w.cell >= 0 ? w.cell : w.cascade;
    const int s = w.cascade >= 0 ? 1 : 0;
    const int length =
        w.cascade >= 0 ? static_cast<int>(t.cascades[w.cascade].size()) - w.depth : 1;
    const int free = empties(t);
    for (const bool wantEmpty : {false, true}) {
        for (int i = 7; i >= s; --i) {
            const int n = (b + i) % 8;
            const auto& dest = t.cascades[n];
            if (dest.empty() != wantEmpty) continue;
            if (length <= 1 + free - (dest.empty() ? 1 : 0) &&
                (dest.empty() || onto(card, dest.back())))
                return is(SolverMove::Place::Cascade, n);
        }
    }
    const int c = w.cell >= 0 ? w.cell : 0;
    for (int j = 0; j < 4 && loose; ++j)
        if (t.cells[(c + j) % 4] == 0) return is(SolverMove::Place::Cell, (c + j) % 4);
    return false;
}

int riseAutomatically(SolverTable& t, SolverCard last) {
    int risen = 0;
    for (;;) {
        const int low = *std::min_element(t.foundations.begin(), t.foundations.end());
        auto rises = [&](SolverCard c) { return c != 0 && c != last && rank(c) == low + 1; };
        SolverCard up = 0;
        for (int i = 0; i < 8 && !up; ++i)
            if (!t.cascades[i].empty() && rises(t.cascades[i].back())) up = t.cascades[i].back();
        for (int j = 0; j < 4 && !up; ++j)
            if (rises(t.cells[j])) up = t.cells[j];
        if (!up) return risen;
        lift(t, up);
        ++t.foundations[suit(up) - 1];
        ++risen;
        last = up;
        if (total(t) == 52) return risen;
    }
}

void applyMove(SolverTable& t, const SolverMove& m) {
    const SolverCard card = parse(m.card);
    std::vector<SolverCard> run = lift(t, card);
    switch (m.to) {
        case SolverMove::Place::Cascade:
            t.cascades[m.index].insert(t.cascades[m.index].end(), run.begin(), run.end());
            break;
        case SolverMove::Place::Cell:
            t.cells[m.index] = card;
            break;
        case SolverMove::Place::Foundation:
            ++t.foundations[m.index];
            break;
    }
    if (total(t) < 52) riseAutomatically(t, card);
}

bool isWon(const SolverTable& t) {
    return total(t) == 52;
}

bool isLegal(const SolverTable& t, const SolverMove& m) {
    const Where w = find(t, parse(m.card));
    if (w.cascade < 0 && w.cell < 0) return false;
    SolverTable after = t;
    applyMove(after, m);
    // Free cells and empty cascades are alike to the rules: the same position is the same move.
    const std::string k = key(after);
    for (const SolverMove& legal : movesOf(t)) {
        SolverTable next = t;
        applyMove(next, legal);
        if (key(next) == k) return true;
    }
    return false;
}

cards::SolveResult<SolverMove> solveTable(const SolverTable& start, cards::SolveBudget budget) {
    struct Node {
        SolverTable table;
        int parent;
        SolverMove move;
    };
    cards::SolveResult<SolverMove> result;
    std::vector<Node> nodes{{start, -1, {}}};
    std::unordered_set<std::string> seen{key(start)};
    using Entry = std::pair<int, int>;  // cost, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({cost(start), 0});
    while (!open.empty()) {
        if (nodes.size() >= budget.maxStates) {
            result.states = nodes.size();
            return result;
        }
        const int at = open.top().second;
        open.pop();
        if (isWon(nodes[at].table)) {
            for (int n = at; nodes[n].parent >= 0; n = nodes[n].parent)
                result.line.push_back(nodes[n].move);
            std::reverse(result.line.begin(), result.line.end());
            result.verdict = cards::Verdict::Won;
            result.states = nodes.size();
            return result;
        }
        for (SolverMove m : movesOf(nodes[at].table)) {
            SolverTable next = nodes[at].table;
            const int before = total(next) + (m.to == SolverMove::Place::Foundation ? 1 : 0);
            applyMove(next, m);
            m.automatic = total(next) - before;
            if (!seen.insert(key(next)).second) continue;
            nodes.push_back({std::move(next), at, m});
            open.push({cost(nodes.back().table), static_cast<int>(nodes.size()) - 1});
        }
    }
    // Every position reachable from the start was seen, and none is won.
    result.verdict = cards::Verdict::Lost;
    result.states = nodes.size();
    return result;
}

}  // namespace freecell
