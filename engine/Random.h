#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

// The program's one shared random generator; `--seed` fixes it for a run. The standard fixes
// mt19937's output but not how a distribution turns it into a range, so `range` does that itself
// (the nearly divisionless method, the one libstdc++ uses): the same seed draws the same numbers
// on every build and platform.
class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    // A whole number in [lo, hi); lo when the range is empty.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
        return static_cast<int>(static_cast<std::int64_t>(lo) + below(span));
    }
    // A number in [0, span), span > 0.
    std::uint32_t below(std::uint32_t span) {
        std::uint64_t product = std::uint64_t{next()} * span;
        auto low = static_cast<std::uint32_t>(product);
        if (low < span) {
            const std::uint32_t threshold = (0u - span) % span;
            while (low < threshold) {
                product = std::uint64_t{next()} * span;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }
    std::mt19937& engine() { return engine_; }

  private:
    std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }
    std::mt19937 engine_;
};

// Fisher-Yates in place: while n > 1, draw k in [0, n), decrease n, swap k and n.
template <class T>
void shuffle(std::vector<T>& list, Random& random) {
    std::size_t n = list.size();
    while (n > 1) {
        const auto k = static_cast<std::size_t>(random.range(0, static_cast<int>(n))) % n;
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace engine
