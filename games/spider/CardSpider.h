#pragma once

#include "games/cards/CardValue.h"

namespace spider {

class CardMonoSpider;

// A Spider card value; its text form is plain decimal: "13#4". Spider rules never look at
// colours.
class CardSpider : public cards::CardValue<CardSpider, cards::RankText::Plain> {
  public:
    using CardValue::CardValue;
    explicit CardSpider(const CardMonoSpider& mono);
};

}  // namespace spider
