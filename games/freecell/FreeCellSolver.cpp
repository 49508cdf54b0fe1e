/*
 * Searches for a winning line and answers questions about single moves. solveTable hands a Search
 * to bestFirst, which gets its moves from stepsOf, plays them with applyStep, ranks positions by
 * cost and tells them apart by canonicalHash. Inside the search a move is a packed Step; outside
 * it is a SolverMove with the card as text. Both forms are played by applyStep, which also lets
 * cards rise, so a line found by the search replays to the same positions.
 */
#include "games/freecell/FreeCellSolver.h"

#include <algorithm>
#include <stdexcept>

#include "games/cards/BestFirst.h"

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

// Cells and cascades count alike here, since the run limit gives each of them one card.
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
// Each card is expected once, so the first match is the answer. A card already on a foundation is
// found nowhere, and all three fields stay -1.
Where find(const SolverTable& t, SolverCard card) {
    for (int i = 0; i < 8; ++i)
        for (std::size_t d = 0; d < t.cascades[i].size(); ++d)
            if (t.cascades[i][d] == card) return {i, static_cast<int>(d), -1};
    for (int j = 0; j < 4; ++j)
        if (t.cells[j] == card) return {-1, -1, j};
    return {};
}

// The text "7#3" becomes 7 + 16 * 3 = 55, the reverse of text().
SolverCard parse(const std::string& s) {
    const auto hash = s.find('#');
    return static_cast<SolverCard>(std::stoi(s.substr(0, hash)) +
                                   16 * std::stoi(s.substr(hash + 1)));
}

// Cascades may be swapped, and so may free cells, without changing anything.
std::uint64_t canonicalHash(const SolverTable& t) {
    std::uint64_t cascades = 0;
    // A sum does not depend on order, so swapped cascades hash alike.
    for (const auto& c : t.cascades) cascades += cards::hashBytes(c);
    std::array<std::uint8_t, 8> rest{};
    std::copy(t.cells.begin(), t.cells.end(), rest.begin());
    // Sorting only the four cells makes {0, 55, 0, 20} and {55, 20, 0, 0} the same. The
    // foundations behind them stay in place, because each index stands for a suit.
    std::sort(rest.begin(), rest.begin() + 4);
    for (std::size_t k = 0; k < 4; ++k) rest[4 + k] = static_cast<std::uint8_t>(t.foundations[k]);
    return cards::hashBytes(rest.data(), rest.size()) ^ (cascades * 0x9e3779b97f4a7c15ull);
}

int total(const SolverTable& t) {
    return t.foundations[0] + t.foundations[1] + t.foundations[2] + t.foundations[3];
}

// Lower is better: cards still out, and how deep the next cards each foundation needs lie.
int cost(const SolverTable& t) {
    int c = (52 - total(t)) * 8;
    for (int k = 0; k < 4; ++k) {
        // A full foundation needs no further card, and rank 14 does not exist.
        if (t.foundations[k] == 13) continue;
        // With four cards on foundation 2 the next is 5 + 16 * 3 = 53; two cards lying over it add
        // 6 to the cost. If it waits in a cell it adds nothing.
        const Where w = find(t, static_cast<SolverCard>(t.foundations[k] + 1 + 16 * (k + 1)));
        if (w.cascade >= 0) c += 3 * (static_cast<int>(t.cascades[w.cascade].size()) - 1 - w.depth);
    }
    c -= 2 * empties(t);
    return c;
}

// A move in four bytes: the card, the kind of place, the place's number.
using Step = std::uint32_t;
// Bits 0 to 7 hold the card, 8 to 11 the place, and the rest the index: card 55 to cell 2 is 55 +
// 256 + 8192 = 8503. The three readers below rely on this layout.
Step stepOf(SolverCard card, SolverMove::Place to, int index) {
    return card | static_cast<Step>(to) << 8 | static_cast<Step>(index) << 12;
}
SolverCard cardOf(Step s) {
    return static_cast<SolverCard>(s & 255);
}
SolverMove::Place placeOf(Step s) {
    return static_cast<SolverMove::Place>(s >> 8 & 15);
}
int indexOf(Step s) {
    return static_cast<int>(s >> 12);
}

// Lists the moves worth trying, not every one possible: a card goes only to the first empty cell,
// and cards never pass from cell to cell or come back from a foundation.
void stepsOf(const SolverTable& t, std::vector<Step>& out) {
    const int free = empties(t);
    auto add = [&](SolverCard c, SolverMove::Place to, int index) {
        out.push_back(stepOf(c, to, index));
    };
    for (int i = 0; i < 8; ++i) {
        const auto& col = t.cascades[i];
        if (col.empty()) continue;
        const SolverCard top = col.back();
        if (rank(top) == t.foundations[suit(top) - 1] + 1)
            add(top, SolverMove::Place::Foundation, suit(top) - 1);
        // Runs from the top down while they stay in order.
        for (int d = static_cast<int>(col.size()) - 1; d >= 0; --d) {
            // Once a card does not fit on the one below it, no longer run can start deeper, so the
            // search of this cascade ends.
            if (d + 1 < static_cast<int>(col.size()) && !onto(col[d + 1], col[d])) break;
            const int length = static_cast<int>(col.size()) - d;
            for (int j = 0; j < 8; ++j) {
                if (j == i) continue;
                const auto& dest = t.cascades[j];
                // An empty target cannot also help with the move. With three empty places, four
                // cards may go onto a card but only three into an empty cascade.
                const int limit = 1 + free - (dest.empty() ? 1 : 0);
                if (length > limit) continue;
                // Moving a whole cascade into an empty one would only swap the two, so d == 0 is
                // skipped there.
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
        // One empty cascade is enough for a card from a cell, as the others would lead to equal
        // positions.
        bool toEmpty = false;
        for (int i = 0; i < 8; ++i) {
            const auto& dest = t.cascades[i];
            if (dest.empty() ? !toEmpty : onto(c, dest.back())) {
                add(c, SolverMove::Place::Cascade, i);
                toEmpty = toEmpty || dest.empty();
            }
        }
    }
}

// Takes a loose card (a cascade's top or a cell's card) off its place.
void liftLoose(SolverTable& t, SolverCard card) {
    for (auto& cell : t.cells)
        if (cell == card) {
            cell = 0;
            return;
        }
    for (auto& col : t.cascades)
        if (!col.empty() && col.back() == card) {
            col.pop_back();
            return;
        }
    throw std::logic_error("no card " + text(card));
}
}  // namespace

// Follows the table's order of choice and compares the first place that fits with m: foundation,
// cascades with cards, empty cascades, then cells. A later place that also fits gives false. The
// card must lie in a cascade or a cell, and the cards over it are counted but not checked for
// order.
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
        // The walk starts just left of the card's own number and wraps round: from cascade 2 it
        // tries 1, 0, 7, 6, 5, 4, 3. With s = 1 it stops before the card's own cascade; a card
        // from a cell has none, so all eight are tried.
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
        // Only the rank just above the lowest foundation rises. With foundations {3, 2, 4, 2} only
        // threes go up, and a three still on the table must belong to a foundation holding two, so
        // adding one to its count is right.
        auto rises = [&](SolverCard c) { return c != 0 && c != last && rank(c) == low + 1; };
        SolverCard up = 0;
        for (int i = 0; i < 8 && !up; ++i)
            if (!t.cascades[i].empty() && rises(t.cascades[i].back())) up = t.cascades[i].back();
        for (int j = 0; j < 4 && !up; ++j)
            if (rises(t.cells[j])) up = t.cells[j];
        if (!up) return risen;
        liftLoose(t, up);
        ++t.foundations[suit(up) - 1];
        ++risen;
        // The card just played may not rise first, but once another card has risen that ban falls
        // away, and it can go up in a later round.
        last = up;
        if (total(t) == 52) return risen;
    }
}

namespace {
// Takes the card off its old place, puts it on the new one, then lets cards rise. The move is not
// checked: for a cell or foundation the card must be the top one, since everything from its depth
// up is cut off, and a cascade target must differ from the source.
void applyStep(SolverTable& t, SolverCard card, SolverMove::Place to, int index) {
    const Where w = find(t, card);
    if (w.cell >= 0)
        t.cells[w.cell] = 0;
    else if (w.cascade >= 0) {
        auto& col = t.cascades[w.cascade];
        // The run is copied before resize cuts it from its old cascade.
        if (to == SolverMove::Place::Cascade)
            t.cascades[index].insert(t.cascades[index].end(), col.begin() + w.depth, col.end());
        col.resize(w.depth);
    } else
        throw std::logic_error("no card " + text(card));
    if (to == SolverMove::Place::Cascade && w.cell >= 0) t.cascades[index].push_back(card);
    if (to == SolverMove::Place::Cell) t.cells[index] = card;
    if (to == SolverMove::Place::Foundation) ++t.foundations[index];
    if (total(t) < 52) riseAutomatically(t, card);
}
}  // namespace

void applyMove(SolverTable& t, const SolverMove& m) {
    applyStep(t, parse(m.card), m.to, m.index);
}

bool isWon(const SolverTable& t) {
    return total(t) == 52;
}

bool isLegal(const SolverTable& t, const SolverMove& m) {
    const Where w = find(t, parse(m.card));
    if (w.cascade < 0 && w.cell < 0) return false;
    // The move is tried on a copy and compared by its result, with risen cards included. So a move
    // to cell 3 matches the listed one to cell 1 when both are empty.
    SolverTable after = t;
    applyMove(after, m);
    // Free cells and empty cascades are alike to the rules: the same position is the same move.
    const std::uint64_t k = canonicalHash(after);
    std::vector<Step> legal;
    stepsOf(t, legal);
    for (const Step s : legal) {
        SolverTable next = t;
        applyStep(next, cardOf(s), placeOf(s), indexOf(s));
        if (canonicalHash(next) == k) return true;
    }
    return false;
}

namespace {
// The search's view of a deal: each cascade's length and cards, the cells, the foundations.
class Search {
  public:
    using Table = SolverTable;
    using Step = freecell::Step;
    // The first 16 bytes are eight lengths, four cells and four foundation counts; the cards
    // follow, so a full deal takes 68 bytes. unpack reads the same layout with fixed offsets, and
    // both must change together.
    void pack(const SolverTable& t, std::vector<std::uint8_t>& out) const {
        for (const auto& c : t.cascades) out.push_back(static_cast<std::uint8_t>(c.size()));
        out.insert(out.end(), t.cells.begin(), t.cells.end());
        for (int f : t.foundations) out.push_back(static_cast<std::uint8_t>(f));
        for (const auto& c : t.cascades) out.insert(out.end(), c.begin(), c.end());
    }
    void unpack(const std::uint8_t* b, SolverTable& t) const {
        const std::uint8_t* cards = b + 16;
        for (std::size_t i = 0; i < 8; ++i) {
            // The lengths in the head are what mark where one cascade ends and the next begins.
            t.cascades[i].assign(cards, cards + b[i]);
            cards += b[i];
        }
        std::copy(b + 8, b + 12, t.cells.begin());
        for (std::size_t k = 0; k < 4; ++k) t.foundations[k] = b[12 + k];
    }
    std::uint64_t hash(const SolverTable& t) const { return canonicalHash(t); }
    int cost(const SolverTable& t) const { return freecell::cost(t); }
    bool won(const SolverTable& t) const { return isWon(t); }
    void steps(const SolverTable& t, std::vector<Step>& out, bool&) const { stepsOf(t, out); }
    void apply(SolverTable& t, Step s) const { applyStep(t, cardOf(s), placeOf(s), indexOf(s)); }
};
}  // namespace

cards::SolveResult<SolverMove> solveTable(const SolverTable& start, cards::SolveBudget budget) {
    cards::SolveResult<SolverMove> result;
    const auto answer = cards::bestFirst(Search{}, start, budget);
    result.verdict = answer.verdict;
    result.states = answer.states;
    // The cards each move sends up by themselves, as the table will.
    SolverTable t = start;
    for (const Step s : answer.line) {
        // A card played to a foundation itself is counted beforehand, so the difference leaves
        // only those that rose: from 10 to 13 after such a move gives 13 - 11 = 2.
        const int before = total(t) + (placeOf(s) == SolverMove::Place::Foundation ? 1 : 0);
        applyStep(t, cardOf(s), placeOf(s), indexOf(s));
        result.line.push_back({text(cardOf(s)), placeOf(s), indexOf(s), total(t) - before});
    }
    return result;
}

}  // namespace freecell
