/*
 * Looks for a line of moves that wins a Klondike position. solveTable hands a Search to the
 * best-first solver, which gets its moves from addMoves, plays them with applyMove and stops at a
 * table that finishes by itself. In piles, stock and waste the back of the vector is the top card,
 * and down[i] counts the face-down cards at the bottom of pile i. applyMove checks nothing, so a
 * move from elsewhere should pass isLegal first.
 */
#include "games/klondike/KlondikeSolver.h"

#include <algorithm>

#include "games/cards/BestFirst.h"

namespace klondike {

namespace {
// A card byte holds the rank in its low four bits and the suit, 1 to 4, above them.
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
// An empty pile takes only the highest rank: 12 in the Spanish deck, 13 in the poker deck.
bool fitsPile(const KTable& t, KCard moved, int j) {
    const auto& p = t.piles[static_cast<std::size_t>(j)];
    return p.empty() ? rank(moved) == t.ranks : fits(t, moved, p.back());
}
// A foundation's count is also its top rank, so the next card is one higher; an empty one takes
// the ace.
bool fitsFoundation(const KTable& t, KCard c) {
    return rank(c) == t.foundations[static_cast<std::size_t>(suit(c) - 1)] + 1;
}
int total(const KTable& t) {
    return t.foundations[0] + t.foundations[1] + t.foundations[2] + t.foundations[3];
}
// A card no other card can still need to be built on.
bool safeHome(const KTable& t, KCard c) {
    if (!fitsFoundation(t, c)) return false;
    // Only an ace could be laid on a 2, and an ace can go home itself.
    if (rank(c) <= 2) return true;
    for (int k = 0; k < 4; ++k) {
        // An ace of suit k + 1, made only to ask for its group.
        const KCard other = static_cast<KCard>(1 + 16 * (k + 1));
        if (k + 1 == suit(c) || (!t.spanish && group(other) == group(c))) continue;
        // Each suit that could be laid on this card must be home up to one rank below it. For a 6
        // of suit 1 in the poker deck, suits 2 and 4 must have reached 5; in the Spanish deck, all
        // three other suits.
        if (t.foundations[static_cast<std::size_t>(k)] < rank(c) - 1) return false;
    }
    return true;
}

// Estimates how far a table is from won, lower being nearer. Face-down cards weigh most: a fresh
// poker deal has 21 of them, 52 cards not home and 24 in the stock, so it costs 252 + 104 + 12 =
// 368.
int cost(const KTable& t) {
    int c = 0;
    for (std::size_t i = 0; i < 7; ++i) c += 12 * t.down[i];
    c += 2 * (t.ranks * 4 - total(t));
    c += static_cast<int>(t.stock.size() + t.waste.size()) / 2;
    return c;
}
}  // namespace

// Deals from the back of the deck, row by row, each row one pile shorter. Pile 0 gets seven cards
// and pile 6 one, with only the last of each face up. The deck must hold at least 28 cards; the
// rest stays as the stock, 24 in the poker deck or 20 in the Spanish one.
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

namespace {
// Lists the moves worth searching, which are fewer than the legal ones.
void addMoves(const KTable& t, std::vector<KMove>& out) {
    using From = KMove::From;
    using To = KMove::To;
    // A card that goes home safely is the only move worth trying.
    if (!t.waste.empty() && safeHome(t, t.waste.back())) {
        out.push_back({From::Waste, t.waste.back(), To::Foundation, suit(t.waste.back()) - 1});
        return;
    }
    for (const auto& p : t.piles)
        if (!p.empty() && safeHome(t, p.back())) {
            out.push_back({From::Pile, p.back(), To::Foundation, suit(p.back()) - 1});
            return;
        }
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
        // Starts at the lowest face-up card. The move names just the card that is lifted, and
        // those on top of it go along.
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
        // The top card follows from the count: five cards on foundation index 2 give 5 + 16 * 3 =
        // 53, the 5 of suit 3.
        const KCard c = static_cast<KCard>(f + 16 * (k + 1));
        // Taking a card back helps only if another can be laid on it in a pile, so empty piles are
        // left out here, though isLegal accepts them for the highest rank.
        for (int j = 0; j < 7; ++j)
            if (!t.piles[static_cast<std::size_t>(j)].empty() && fitsPile(t, c, j))
                out.push_back({From::Foundation, c, To::Pile, j});
    }
    // One move stands for turning cards and for recycling the waste. Its card, target and index
    // mean nothing.
    if (!t.stock.empty() || !t.waste.empty()) out.push_back({From::Stock, 0, To::Pile, 0});
}
}  // namespace

// Gives the search's choice of moves, so when a card can go home safely it returns that move
// alone. To test a given move, use isLegal.
std::vector<KMove> legalMoves(const KTable& t) {
    std::vector<KMove> out;
    addMoves(t, out);
    return out;
}

// First checks that the card really lies where the move takes it from, then that the target
// accepts it.
bool isLegal(const KTable& t, const KMove& m) {
    using From = KMove::From;
    switch (m.from) {
        case From::Stock:
            return !t.stock.empty() || !t.waste.empty();
        case From::Waste:
            if (t.waste.empty() || t.waste.back() != m.card) return false;
            break;
        case From::Foundation:
            // The card must be the top one of its foundation. The test for rank 0 matters because
            // an empty foundation's count is 0 as well.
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
                        // For a pile, any face-up card will do as long as it changes piles. For a
                        // foundation, the card must be the last in its pile.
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

// Plays a move that must be legal for this table; from a pile, a card that is not found changes no
// pile.
void applyMove(KTable& t, const KMove& m) {
    using From = KMove::From;
    if (m.from == From::Stock) {
        if (t.stock.empty()) {
            // Reversing the waste puts its bottom card on top of the stock, so the cards come
            // round in the same order. The turn below follows in the same move, as one tap does on
            // the table.
            t.stock.assign(t.waste.rbegin(), t.waste.rend());
            t.waste.clear();
        }
        // A short stock turns what it has, so with draw 3 and two cards left, two go over.
        for (int n = 0; n < t.draw && !t.stock.empty(); ++n) {
            t.waste.push_back(t.stock.back());
            t.stock.pop_back();
        }
        return;
    }
    const bool home = m.to == KMove::To::Foundation;
    // For a move home the reference is bound to pile 0 but not used.
    auto& dest = t.piles[static_cast<std::size_t>(home ? 0 : m.index)];
    if (m.from == From::Waste) {
        if (!home) dest.push_back(t.waste.back());
        t.waste.pop_back();
    } else if (m.from == From::Foundation) {
        if (!home) dest.push_back(m.card);
        --t.foundations[static_cast<std::size_t>(suit(m.card) - 1)];
    } else {
        for (std::size_t i = 0; i < 7; ++i) {
            auto& p = t.piles[i];
            const auto at = std::find(p.begin() + t.down[i], p.end(), m.card);
            if (at == p.end()) continue;
            // The target must be another pile, as a vector cannot insert a range of its own
            // elements.
            if (!home) dest.insert(dest.end(), at, p.end());
            p.erase(at, p.end());
            // If only face-down cards are left, the top one turns up: with three left and down at
            // 3, down becomes 2.
            if (!p.empty() && static_cast<int>(p.size()) == t.down[i]) --t.down[i];
            break;
        }
    }
    if (home) ++t.foundations[static_cast<std::size_t>(m.index)];
}

// The search stops here rather than with every card home. Without face-down cards, draw 1 can
// reach each card of the stock in turn, but draw 3 needs stock and waste empty.
bool finishesByItself(const KTable& t) {
    for (int d : t.down)
        if (d > 0) return false;
    return t.draw == 1 || (t.stock.empty() && t.waste.empty());
}

// Tells whether a tap on the card would make just this move. It copies the order of
// possiblesMoviments, and a card that fits several places counts only for the first.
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

namespace {
// A move in four bytes: where from, where to, which pile or foundation, the card.
using Step = std::uint32_t;
// From takes bits 0 and 1, to bits 2 and 3, the index bits 4 to 7 and the card the bits from 8 up.
// Index 6 with card 55 gives 96 + 14080, plus the two low fields. moveOf reads the same layout.
Step stepOf(const KMove& m) {
    return static_cast<Step>(m.from) | static_cast<Step>(m.to) << 2 |
           static_cast<Step>(m.index) << 4 | static_cast<Step>(m.card) << 8;
}
KMove moveOf(Step s) {
    return {static_cast<KMove::From>(s & 3), static_cast<KCard>(s >> 8),
            static_cast<KMove::To>(s >> 2 & 3), static_cast<int>(s >> 4 & 15)};
}

// The search's view of a deal. The face-down cards of a pile are the bottom of its pile at the
// start, so a count names them; stock and waste only ever lose cards and keep their order round
// the cycle (waste bottom to top, then stock top to bottom), so a mask over the start's cycle and
// the waste's length name them.
class Search {
  public:
    using Table = KTable;
    using Step = klondike::Step;
    // Keeps a reference to the start, which must outlive the search. place_ gives each card of
    // stock and waste its bit in the mask.
    explicit Search(const KTable& start) : start_(start) {
        cycle_.assign(start.waste.begin(), start.waste.end());
        // The stock is added in reverse because its back is the card turned next.
        cycle_.insert(cycle_.end(), start.stock.rbegin(), start.stock.rend());
        for (std::size_t k = 0; k < cycle_.size(); ++k) place_[cycle_[k]] = static_cast<int>(k);
    }
    // The mask has 32 bits. A full poker deal leaves 24 cards outside the piles.
    bool fits() const { return cycle_.size() <= 32; }

    // Layout: bytes 0 to 6 face-down counts, 7 to 10 foundations, 11 to 14 the mask, 15 the
    // waste's length, 16 to 22 face-up counts, then the face-up cards from 23 on. unpack reads
    // these fixed offsets, so both must change together.
    void pack(const KTable& t, std::vector<std::uint8_t>& out) const {
        for (int d : t.down) out.push_back(static_cast<std::uint8_t>(d));
        for (int f : t.foundations) out.push_back(static_cast<std::uint8_t>(f));
        const std::uint32_t mask = cycleMask(t);
        for (int b = 0; b < 32; b += 8) out.push_back(static_cast<std::uint8_t>(mask >> b));
        out.push_back(static_cast<std::uint8_t>(t.waste.size()));
        for (std::size_t i = 0; i < 7; ++i)
            out.push_back(static_cast<std::uint8_t>(t.piles[i].size() - t.down[i]));
        for (std::size_t i = 0; i < 7; ++i)
            out.insert(out.end(), t.piles[i].begin() + t.down[i], t.piles[i].end());
    }
    // Rebuilds the parts pack wrote. The deck, ranks and draw count are not among them, so t must
    // already carry those.
    void unpack(const std::uint8_t* b, KTable& t) const {
        for (std::size_t i = 0; i < 7; ++i) t.down[i] = b[i];
        for (std::size_t k = 0; k < 4; ++k) t.foundations[k] = b[7 + k];
        const std::uint32_t mask = b[11] | b[12] << 8 | b[13] << 16 | std::uint32_t{b[14]} << 24;
        std::size_t inWaste = b[15];
        t.waste.clear();
        t.stock.clear();
        for (std::size_t k = 0; k < cycle_.size(); ++k) {
            if (!(mask >> k & 1)) continue;
            // The first cards still in the cycle fill the waste, the rest the stock. With five
            // left and a waste of two, cards one and two are waste and the other three stock.
            if (inWaste) {
                t.waste.push_back(cycle_[k]);
                --inWaste;
            } else
                t.stock.push_back(cycle_[k]);
        }
        // The cycle lists the stock top first, while the table keeps its top at the back.
        std::reverse(t.stock.begin(), t.stock.end());
        const std::uint8_t* up = b + 23;
        for (std::size_t i = 0; i < 7; ++i) {
            auto& p = t.piles[i];
            // The face-down cards come from the start position, of which the lowest down[i] still
            // lie there.
            p.assign(start_.piles[i].begin(), start_.piles[i].begin() + t.down[i]);
            p.insert(p.end(), up, up + b[16 + i]);
            up += b[16 + i];
        }
    }
    // Piles whose face-down cards are gone may be swapped without changing anything.
    std::uint64_t hash(const KTable& t) const {
        std::uint64_t piles = 0;
        std::array<std::uint8_t, 64> buf{};
        for (std::size_t i = 0; i < 7; ++i) {
            std::size_t n = 0;
            // The pile's number counts only while it has face-down cards, since their values are
            // not hashed and only pile and count tell them apart.
            buf[n++] = t.down[i] ? static_cast<std::uint8_t>(i + 1) : 0;
            buf[n++] = static_cast<std::uint8_t>(t.down[i]);
            for (std::size_t k = static_cast<std::size_t>(t.down[i]); k < t.piles[i].size(); ++k)
                buf[n++] = t.piles[i][k];
            // A sum does not depend on order, so swapped piles give the same hash.
            piles += cards::hashBytes(buf.data(), n);
        }
        std::size_t n = 0;
        for (int f : t.foundations) buf[n++] = static_cast<std::uint8_t>(f);
        const std::uint32_t mask = cycleMask(t);
        for (int b = 0; b < 32; b += 8) buf[n++] = static_cast<std::uint8_t>(mask >> b);
        buf[n++] = static_cast<std::uint8_t>(t.waste.size());
        return cards::hashBytes(buf.data(), n) ^ (piles * 0x9e3779b97f4a7c15ull);
    }
    int cost(const KTable& t) const { return klondike::cost(t); }
    bool won(const KTable& t) const { return finishesByItself(t); }
    void steps(const KTable& t, std::vector<Step>& out, bool&) const {
        // moves_ is a buffer shared by all calls, so one Search must not list steps on two threads
        // at once.
        moves_.clear();
        addMoves(t, moves_);
        for (const KMove& m : moves_) out.push_back(stepOf(m));
    }
    void apply(KTable& t, Step s) const { applyMove(t, moveOf(s)); }

  private:
    std::uint32_t cycleMask(const KTable& t) const {
        std::uint32_t mask = 0;
        for (KCard c : t.waste) mask |= 1u << place_[c];
        for (KCard c : t.stock) mask |= 1u << place_[c];
        return mask;
    }
    const KTable& start_;
    std::vector<KCard> cycle_;
    std::array<int, 256> place_{};
    mutable std::vector<KMove> moves_;
};
}  // namespace

cards::SolveResult<KMove> solveTable(const KTable& start, cards::SolveBudget budget) {
    cards::SolveResult<KMove> result;
    const Search search(start);
    // Too many cards for the mask: the default result goes back without a search.
    if (!search.fits()) return result;
    const auto answer = cards::bestFirst(search, start, budget);
    result.verdict = answer.verdict;
    result.states = answer.states;
    // The solver works on packed steps; callers get moves.
    for (Step s : answer.line) result.line.push_back(moveOf(s));
    return result;
}

}  // namespace klondike
