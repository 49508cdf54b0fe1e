/*
 * Turns a deal number into a shuffled deck and a deck into a solver table. The order orderedDeck
 * builds is the shuffle's input, so changing it would change the deal behind a number.
 */
#include "games/klondike/KlondikeDeals.h"

#include "games/cards/DealNumber.h"

namespace klondike {

std::vector<Card> orderedDeck(bool spanish) {
    std::vector<Card> deck;
    for (int pal = 1; pal <= 4; ++pal)
        for (int numero = 1; numero <= (spanish ? 12 : 13); ++numero)
            deck.emplace_back(numero, pal);
    return deck;
}

std::vector<Card> deckNumber(std::uint32_t n, bool spanish) {
    return cards::shuffledByNumber(orderedDeck(spanish), n);
}

KTable tableOf(const std::vector<Card>& deck, bool spanish, int draw) {
    std::vector<KCard> cards;
    // Rank in the low four bits, suit above: 7 of suit 3 is 7 + 48 = 55.
    for (const Card& c : deck) cards.push_back(static_cast<KCard>(c.numero + 16 * c.pal));
    return dealTable(cards, spanish, draw);
}

}  // namespace klondike
