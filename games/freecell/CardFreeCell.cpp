/*
 * Builds a card value from a card component, whose class the header only forward-declares.
 */
#include "games/freecell/CardFreeCell.h"

#include "games/freecell/CardMonoFreeCell.h"

namespace freecell {

CardFreeCell::CardFreeCell(const CardMonoFreeCell& mono) : CardValue(mono.numero, mono.pal) {}

}  // namespace freecell
