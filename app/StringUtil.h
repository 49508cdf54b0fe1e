#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace app {

// Small helpers every game shares.
class StringUtil {
  public:
    // The program's one shared random generator: seeded from the clock when first used, or by
    // `--seed` for a run that must repeat.
    static engine::Random& rnd();

    // Fisher-Yates in place: while n > 1, draw k in [0, n), decrease n, swap k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(rnd().range(0, static_cast<int>(n))) % n;
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace app
