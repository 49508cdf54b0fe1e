#pragma once

// Klondike's deals by number, per deck: the deck in its order shuffled by the number's own
// generator.
#include <cstdint>
#include <vector>

#include "games/klondike/Card.h"
#include "games/klondike/KlondikeSolver.h"

namespace klondike {

// Suit by suit, each from the ace up: 48 cards of the Spanish deck or 52 of the poker deck.
std::vector<Card> orderedDeck(bool spanish);
std::vector<Card> deckNumber(std::uint32_t n, bool spanish);
KTable tableOf(const std::vector<Card>& deck, bool spanish, int draw);

}  // namespace klondike
