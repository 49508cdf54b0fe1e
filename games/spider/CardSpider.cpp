/*
 * Builds a card value from the numbers a card node's component holds.
 */
#include "games/spider/CardSpider.h"

#include "games/spider/CardMonoSpider.h"

namespace spider {

CardSpider::CardSpider(const CardMonoSpider& mono) : CardValue(mono.numero, mono.pal) {}

}  // namespace spider
