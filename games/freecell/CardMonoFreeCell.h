#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "games/freecell/CardFreeCell.h"

namespace freecell {

// The value and face picture of a FreeCell card node.
class CardMonoFreeCell : public engine::ComponentOf<CardMonoFreeCell> {
  public:
    std::string sprite;  // the face picture's name
    std::int32_t numero = 0;
    std::int32_t pal = 0;

    // With `changeImage` the node shows `s`, untinted.
    void setValues(const CardFreeCell& card, const std::string& s, bool changeImage);
    // Copies another card's values; with `changeImage` the node shows the new face, its tint
    // left as it is.
    void setValues(const CardMonoFreeCell& c, bool changeImage);
    CardFreeCell getCard() const { return CardFreeCell(numero, pal); }
    std::string ToString() const { return getCard().ToString(); }
};

}  // namespace freecell
