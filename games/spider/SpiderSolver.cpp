#include "games/spider/SpiderSolver.h"

#include <algorithm>

#include "games/cards/BestFirst.h"

namespace spider {

namespace {
int rank(SCard c) {
    return c & 15;
}
int suit(SCard c) {
    return c >> 4;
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

constexpr int kBreak = 8, kSuitBreak = 4, kEmpty = 10, kDown = 12, kStockCard = 9, kDone = 60;

// Lower is better, a rough count of the work left: face-down cards, breaks in the face-up
// cards (a card not on its own suit one rank higher), cards still in the stock (each dealt one
// lands as a break, so a deal that stays costs about nothing), suits not yet completed; an empty
// pile counts for.
int cost(const STable& t) {
    int c = kDone * (8 - t.completed);
    for (std::size_t i = 0; i < kPiles; ++i) {
        const auto& p = t.piles[i];
        c += kDown * t.down[i];
        for (std::size_t k = static_cast<std::size_t>(t.down[i]) + 1; k < p.size(); ++k)
            c += rank(p[k - 1]) != rank(p[k]) + 1 ? kBreak
                 : suit(p[k - 1]) != suit(p[k])   ? kSuitBreak
                                                  : 0;
        if (p.empty()) c -= kEmpty;
    }
    c += kStockCard * static_cast<int>(t.stock.size());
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

int runStart(const STable& t, int i) {
    const auto& p = t.piles[static_cast<std::size_t>(i)];
    int d = static_cast<int>(p.size()) - 1;
    while (d > t.down[static_cast<std::size_t>(i)] &&
           rank(p[static_cast<std::size_t>(d - 1)]) == rank(p[static_cast<std::size_t>(d)]) + 1 &&
           suit(p[static_cast<std::size_t>(d - 1)]) == suit(p[static_cast<std::size_t>(d)]))
        --d;
    return d;
}

int stacksLeft(const STable& t) {
    return static_cast<int>((t.stock.size() + kPiles - 1) / kPiles);
}

namespace {
// Moves worth trying: a run already on its own suit one rank higher stays there unless it goes
// to an empty pile (where it lets the cards below be sorted) or completes a suit, and a whole
// pile never goes onto an empty one. Leaving the first kind out keeps the search small; it also
// means an exhausted search proves nothing.
void usefulMoves(const STable& t, std::vector<SMove>& out, bool& leftOut) {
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
                if (seated && !t.piles[static_cast<std::size_t>(j)].empty() &&
                    !(rank(p.back()) == 1 && completesRun(t, i, d, j))) {
                    leftOut = true;
                    continue;
                }
                out.push_back({false, c, i, j});
            }
        }
    }
    if (!t.stock.empty()) out.push_back({true, 0, 0, 0});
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
        const std::size_t n = std::min<std::size_t>(kPiles, t.stock.size());
        for (std::size_t i = 0; i < n; ++i) t.piles[i].push_back(t.stock[i]);
        t.stock.erase(t.stock.begin(), t.stock.begin() + static_cast<std::ptrdiff_t>(n));
        for (std::size_t i = 0; i < kPiles; ++i) removeComplete(t, i);
        return;
    }
    auto& src = t.piles[static_cast<std::size_t>(m.from)];
    auto& dest = t.piles[static_cast<std::size_t>(m.to)];
    // Within the run that can be lifted each card is there once; below it the same card may lie
    // again.
    const auto at = std::find(src.begin() + runStart(t, m.from), src.end(), m.card);
    dest.insert(dest.end(), at, src.end());
    src.erase(at, src.end());
    turnTop(t, static_cast<std::size_t>(m.from));
    removeComplete(t, static_cast<std::size_t>(m.to));
}

bool isWon(const STable& t) {
    return t.completed == 8;
}

namespace {
// A move in four bytes: a deal, or the card, its pile and the pile it goes to.
using Step = std::uint32_t;
// Positions kept between stages of the search.
constexpr std::size_t kBeam = 3;
Step stepOf(const SMove& m) {
    return m.deal ? 1u
                  : static_cast<Step>(m.card) << 8 | static_cast<Step>(m.from) << 16 |
                        static_cast<Step>(m.to) << 24;
}
SMove moveOf(Step s) {
    if (s & 1) return {true, 0, 0, 0};
    return {false, static_cast<SCard>(s >> 8 & 255), static_cast<int>(s >> 16 & 255),
            static_cast<int>(s >> 24)};
}

// The search's view of a deal. The face-down cards of a pile are the bottom of its pile at the
// start, so a count names them; the stock only loses cards from its front, so its size does.
class Search {
  public:
    using Table = STable;
    using Step = spider::Step;
    // `deals`: whether dealing the stock is one of the moves.
    Search(const STable& start, bool deals) : start_(start), deals_(deals) {}
    void pack(const STable& t, std::vector<std::uint8_t>& out) const {
        for (int d : t.down) out.push_back(static_cast<std::uint8_t>(d));
        for (std::size_t i = 0; i < kPiles; ++i)
            out.push_back(static_cast<std::uint8_t>(t.piles[i].size() - t.down[i]));
        out.push_back(static_cast<std::uint8_t>(t.stock.size()));
        out.push_back(static_cast<std::uint8_t>(t.completed));
        for (std::size_t i = 0; i < kPiles; ++i)
            out.insert(out.end(), t.piles[i].begin() + t.down[i], t.piles[i].end());
    }
    void unpack(const std::uint8_t* b, STable& t) const {
        const std::uint8_t* up = b + 2 * kPiles + 2;
        for (std::size_t i = 0; i < kPiles; ++i) {
            t.down[i] = b[i];
            auto& p = t.piles[i];
            p.assign(start_.piles[i].begin(), start_.piles[i].begin() + t.down[i]);
            p.insert(p.end(), up, up + b[kPiles + i]);
            up += b[kPiles + i];
        }
        t.stock.assign(start_.stock.end() - b[2 * kPiles], start_.stock.end());
        t.completed = b[2 * kPiles + 1];
    }
    // Once the stock is out, piles whose face-down cards are gone may be swapped.
    std::uint64_t hash(const STable& t) const {
        std::uint64_t piles = 0;
        std::array<std::uint8_t, 128> buf{};
        for (std::size_t i = 0; i < kPiles; ++i) {
            std::size_t n = 0;
            buf[n++] = t.down[i] || !t.stock.empty() ? static_cast<std::uint8_t>(i + 1) : 0;
            buf[n++] = static_cast<std::uint8_t>(t.down[i]);
            for (std::size_t k = static_cast<std::size_t>(t.down[i]); k < t.piles[i].size(); ++k)
                buf[n++] = t.piles[i][k];
            piles += cards::hashBytes(buf.data(), n);
        }
        const std::uint8_t rest[2] = {static_cast<std::uint8_t>(t.stock.size()),
                                      static_cast<std::uint8_t>(t.completed)};
        return cards::hashBytes(rest, 2) ^ (piles * 0x9e3779b97f4a7c15ull);
    }
    int cost(const STable& t) const { return spider::cost(t); }
    bool won(const STable& t) const { return isWon(t); }
    void steps(const STable& t, std::vector<Step>& out, bool& leftOut) const {
        moves_.clear();
        usefulMoves(t, moves_, leftOut);
        for (const SMove& m : moves_)
            if (deals_ || !m.deal) out.push_back(stepOf(m));
    }
    void apply(STable& t, Step s) const { applyMove(t, moveOf(s)); }

  private:
    const STable& start_;
    bool deals_;
    mutable std::vector<SMove> moves_;
};
}  // namespace

cards::SolveResult<SMove> solveTable(const STable& start, cards::SolveBudget budget) {
    cards::SolveResult<SMove> result;
    auto finish = [&](const std::vector<Step>& line) {
        result.verdict = cards::Verdict::Won;
        for (const Step s : line) result.line.push_back(moveOf(s));
        return result;
    };
    if (start.stock.empty()) {
        // One search over every move: exhausted, it proves the table lost.
        const auto answer = cards::bestFirst(Search(start, true), start, budget);
        result.states = answer.states;
        if (answer.verdict == cards::Verdict::Won) return finish(answer.line);
        result.verdict = answer.verdict;
        return result;
    }
    // Dealing too early buries what could still be sorted, and a search over every order of
    // moves and deals drowns in the positions between deals. So the search goes by stages: from
    // each of a few positions it searches the moves up to the next deal, keeps the cheapest
    // positions it saw, deals on each, and goes on from the cheapest of those.
    struct Candidate {
        STable table;
        std::vector<Step> line;
        int cost = 0;
    };
    std::vector<Candidate> frontier{{start, {}, cost(start)}};
    const auto stages = static_cast<std::size_t>(stacksLeft(start) + 1);
    const std::size_t each = std::max<std::size_t>(budget.maxStates / (stages * kBeam), 1000);
    std::size_t used = 0;
    while (!frontier.empty() && used < budget.maxStates && !budget.stop.stop_requested()) {
        std::vector<Candidate> next;
        for (const Candidate& c : frontier) {
            const Search search(c.table, false);
            const auto answer = cards::bestFirst(
                search, c.table, {std::min(each, budget.maxStates - used), budget.stop}, kBeam);
            used += answer.states;
            result.states = used;
            if (answer.verdict == cards::Verdict::Won) {
                std::vector<Step> line = c.line;
                line.insert(line.end(), answer.line.begin(), answer.line.end());
                return finish(line);
            }
            if (c.table.stock.empty()) continue;
            for (const auto& l : answer.best) {
                Candidate n{c.table, c.line, 0};
                for (const Step s : l) applyMove(n.table, moveOf(s));
                n.line.insert(n.line.end(), l.begin(), l.end());
                applyMove(n.table, {true, 0, 0, 0});
                n.line.push_back(stepOf({true, 0, 0, 0}));
                n.cost = cost(n.table);
                next.push_back(std::move(n));
            }
            if (used >= budget.maxStates) break;
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        frontier.clear();
        for (Candidate& n : next) {
            if (frontier.size() == kBeam) break;
            const bool again = std::any_of(frontier.begin(), frontier.end(),
                                           [&](const Candidate& f) { return f.table == n.table; });
            if (!again) frontier.push_back(std::move(n));
        }
    }
    return result;
}

}  // namespace spider
