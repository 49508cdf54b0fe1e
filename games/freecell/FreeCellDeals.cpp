/*
 * Turns a deal number into cards and the cascade each one lands in. Both ways of dealing give a
 * LaidDeal whose two lists run in step, so tableOf can stack the cards bottom first into a solver
 * position.
 */
#include "games/freecell/FreeCellDeals.h"

#include "games/cards/DealNumber.h"

namespace freecell {

namespace {
// The classic generator's suits run clubs, diamonds, hearts, spades; ours clubs, hearts,
// diamonds, spades.
constexpr int kClassicSuit[4] = {1, 3, 2, 4};

LaidDeal classic(std::uint32_t n) {
    std::vector<CardFreeCell> deck;
    for (int i = 0; i < 52; ++i) deck.emplace_back(i / 4 + 1, kClassicSuit[i % 4]);
    LaidDeal out;
    std::uint32_t seed = n;
    for (int left = 52; left > 0; --left) {
        seed = (seed * 214013u + 2531011u) & 0x7fffffffu;
        // For deal 1 the seed becomes 2745024, which shifted is 41, so deck[41] is laid first:
        // rank 11, suit 3, on cascade 0.
        const int j = static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(left));
        out.cascades.push_back((52 - left) % 8);
        out.cards.push_back(deck[static_cast<std::size_t>(j)]);
        // The last remaining card fills the gap; closing it by shifting would change every later
        // draw.
        deck[static_cast<std::size_t>(j)] = deck[static_cast<std::size_t>(left - 1)];
    }
    return out;
}
}  // namespace

std::vector<CardFreeCell> orderedDeck() {
    std::vector<CardFreeCell> deck;
    for (int numero = 1; numero <= 13; ++numero)
        for (int pal = 1; pal <= 4; ++pal) deck.emplace_back(numero, pal);
    return deck;
}

LaidDeal layShuffled(std::vector<CardFreeCell> deck) {
    LaidDeal out;
    const int n = static_cast<int>(deck.size());
    // With 52 cards the first gets 55 % 8 = 7 and the last 4, so cascades 4 to 7 hold seven cards,
    // the others six.
    for (int i = 0; i < n; ++i) out.cascades.push_back((n - 1 - i + 4) % 8);
    out.cards = std::move(deck);
    return out;
}

LaidDeal dealNumber(std::uint32_t n) {
    if (n >= 1 && n <= kClassicDeals) return classic(n);
    return layShuffled(cards::shuffledByNumber(orderedDeck(), n));
}

SolverTable tableOf(const LaidDeal& deal) {
    SolverTable t;
    for (std::size_t i = 0; i < deal.cards.size(); ++i)
        t.cascades[static_cast<std::size_t>(deal.cascades[i])].push_back(
            static_cast<SolverCard>(deal.cards[i].numero + 16 * deal.cards[i].pal));
    return t;
}

}  // namespace freecell
