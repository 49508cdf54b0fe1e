#pragma once

#include <vector>

#include "engine/Random.h"

namespace app {

// Small helpers every game shares.
class StringUtil {
  private:
    static bool& byNumber() {
        static bool on = false;
        return on;
    }

  public:
    // The program's one shared random generator: seeded from the clock when first used, or by
    // `--seed` for a run that must repeat.
    static engine::Random& rnd();
    // Whether new deals are dealt by number (the window) or drawn from the shared stream (runs
    // that fix `--seed` deal what they always dealt).
    static bool dealsByNumber() { return byNumber(); }
    static void setDealsByNumber(bool on) { byNumber() = on; }

    // Fisher-Yates in place, drawing from the shared generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::shuffle(list, rnd());
    }
};

}  // namespace app
