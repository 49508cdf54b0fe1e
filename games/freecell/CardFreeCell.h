#pragma once

#include "games/cards/CardValue.h"

namespace freecell {

class CardMonoFreeCell;

// A FreeCell card value; its text form is plain decimal: "7#3".
class CardFreeCell : public cards::CardValue<CardFreeCell, cards::RankText::Plain> {
  public:
    using CardValue::CardValue;
    explicit CardFreeCell(const CardMonoFreeCell& mono);

    // 1 for suits 2 and 3, 0 for suits 1 and 4: the rules only ask whether two colours differ.
    int getColor() const { return pal == 2 || pal == 3 ? 1 : 0; }
};

}  // namespace freecell
