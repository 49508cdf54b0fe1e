#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The program's one shared random generator; `--seed` fixes it for a run.
class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    // A whole number in [lo, hi); lo when the range is empty.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
    }
    std::mt19937& engine() { return engine_; }

  private:
    std::mt19937 engine_;
};

}  // namespace engine
