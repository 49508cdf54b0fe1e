/*
 * Unpacks a bit file into an ascending list of deal numbers, the order that proven's binary search
 * relies on; pick then needs only one random index.
 */
#include "games/cards/WinnableTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/DataDir.h"

namespace cards {

WinnableTable WinnableTable::load(const std::string& name) {
    std::ifstream in(engine::assetsDir() / "winnable" / (name + ".bits"), std::ios::binary);
    if (!in) return {};
    const std::vector<std::uint8_t> bits{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    return fromBits(bits);
}

WinnableTable WinnableTable::fromBits(const std::vector<std::uint8_t>& bits) {
    WinnableTable t;
    t.covers_ = static_cast<std::uint32_t>(bits.size() * 8);
    // Bits are read from the lowest of each byte, and deals count from 1: bit 2 of byte 1 is i =
    // 10, which stands for deal 11.
    for (std::uint32_t i = 0; i < t.covers_; ++i)
        if (bits[i / 8] & (1u << (i % 8))) t.numbers_.push_back(i + 1);
    return t;
}

bool WinnableTable::proven(std::uint32_t n) const {
    return std::binary_search(numbers_.begin(), numbers_.end(), n);
}

std::uint32_t WinnableTable::pick(engine::Random& random) const {
    if (numbers_.empty()) return 0;
    return numbers_[random.below(static_cast<std::uint32_t>(numbers_.size()))];
}

}  // namespace cards
