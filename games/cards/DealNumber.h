#pragma once

// Deals by number. Number N of a game's mode is that mode's deck shuffled by a generator of its
// own seeded with N, so a number deals the same table on every build and platform. A table
// asks here what to deal next: a number asked for (a typed number, a replay, a script's `deal`),
// else a new number, else (in runs that fix the shared generator's seed) the shared stream as
// it always dealt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace engine {
class Prefs;
}

namespace cards {

// The highest number a new deal draws; any number up to it can be asked for.
constexpr std::uint32_t kMaxDealNumber = 999999999;

struct DealNumber {
    std::uint32_t number = 0;  // 0: drawn from the shared stream, with no number
    bool operator==(const DealNumber&) const = default;
};

template <class T>
std::vector<T> shuffledByNumber(std::vector<T> deck, std::uint32_t number) {
    engine::Random random(number);
    engine::shuffle(deck, random);
    return deck;
}

// "deal_request_<game>": the number the next deal of `game` deals, taken once.
void requestDeal(engine::Prefs& prefs, const std::string& game, std::uint32_t number);
std::optional<std::uint32_t> takeRequestedDeal(engine::Prefs& prefs, const std::string& game);
// "deal_number_<game>": the number of the deal on the table, 0 for a stream deal.
void setCurrentDeal(engine::Prefs& prefs, const std::string& game, DealNumber deal);
DealNumber currentDeal(const engine::Prefs& prefs, const std::string& game);
// A number as typed: digits only, 1 to kMaxDealNumber.
std::optional<std::uint32_t> parseDealNumber(const std::string& text);

}  // namespace cards
