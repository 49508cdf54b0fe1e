#pragma once

#include "games/cards/CardValue.h"

namespace klondike {

class CardMono;

// A Klondike card value; its text form writes the rank with two digits: "07#3".
class Card : public cards::CardValue<Card, cards::RankText::TwoDigits> {
  public:
    using CardValue::CardValue;
    explicit Card(const CardMono& mono);
};

}  // namespace klondike
