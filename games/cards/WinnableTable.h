#pragma once

// A table of deals proven winnable offline (bench/tables): bit n - 1 is set when deal n was won
// under a large budget. Dealing from it is a draw among the proven numbers, so every winnable
// deal the prover decided comes up as often as any other, the hard ones too.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace cards {

class WinnableTable {
  public:
    // assets/winnable/NAME.bits; empty when the file is missing or unreadable.
    static WinnableTable load(const std::string& name);
    static WinnableTable fromBits(const std::vector<std::uint8_t>& bits);
    bool empty() const { return numbers_.empty(); }
    std::size_t size() const { return numbers_.size(); }
    // The numbers the table covers (1 to this), proven or not.
    std::uint32_t covers() const { return covers_; }
    bool proven(std::uint32_t n) const;
    // One of the proven numbers, drawn from `random`; 0 when there is none.
    std::uint32_t pick(engine::Random& random) const;

  private:
    std::vector<std::uint32_t> numbers_;  // ascending
    std::uint32_t covers_ = 0;
};

}  // namespace cards
