/*
 * Builds a card value from the rank and suit of a card node.
 */
#include "games/klondike/Card.h"

#include "games/klondike/CardMono.h"

namespace klondike {

Card::Card(const CardMono& mono) : CardValue(mono.numero, mono.pal) {}

}  // namespace klondike
