/*
 * Builds a mode's deck in a fixed order, shuffles it by deal number and lays it out as the
 * solver's table. Changing that order would change the deal behind a number.
 */
#include "games/spider/SpiderDeals.h"

#include <initializer_list>

#include "games/cards/DealNumber.h"
#include "games/spider/GamePrefSpider.h"

namespace spider {

std::vector<CardSpider> orderedDeck(int mode) {
    std::vector<CardSpider> deck;
    auto ranks = [&](std::initializer_list<int> suits, int times) {
        for (int t = 0; t < times; ++t)
            for (int numero = 1; numero <= 13; ++numero)
                for (int pal : suits) deck.emplace_back(numero, pal);
    };
    switch (mode) {
        case GamePrefSpider::PALS_1:
            // 13 ranks, one suit, 8 times: 104 cards, the total of the other modes too.
            ranks({4}, 8);
            break;
        case GamePrefSpider::PALS_2:
            ranks({3, 4}, 4);
            break;
        case GamePrefSpider::PALS_4:
            ranks({1, 2, 3, 4}, 2);
            break;
        // An unknown mode gives an empty deck.
        default:
            break;
    }
    return deck;
}

std::vector<CardSpider> deckNumber(std::uint32_t n, int mode) {
    return cards::shuffledByNumber(orderedDeck(mode), n);
}

STable tableOf(const std::vector<CardSpider>& deck) {
    std::vector<SCard> cards;
    // Rank 12 of suit 3 becomes 12 + 48 = 60.
    for (const CardSpider& c : deck) cards.push_back(static_cast<SCard>(c.numero + 16 * c.pal));
    return dealTable(cards);
}

}  // namespace spider
