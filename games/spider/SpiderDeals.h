#pragma once

// Spider's deals by number, per mode: the mode's deck in its order shuffled by the number's own
// generator.
#include <cstdint>
#include <vector>

#include "games/spider/CardSpider.h"
#include "games/spider/SpiderSolver.h"

namespace spider {

// Rank by rank, the mode's suits within each rank, as many times as the mode's two decks hold.
std::vector<CardSpider> orderedDeck(int mode);
std::vector<CardSpider> deckNumber(std::uint32_t n, int mode);
STable tableOf(const std::vector<CardSpider>& deck);

}  // namespace spider
