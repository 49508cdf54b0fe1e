/*
 * Breaks now() into local calendar fields, so a virtual clock gives its own date.
 */
#include "engine/clock/WallClock.h"

namespace engine {

std::tm WallClock::localNow() const {
    const std::time_t t = std::chrono::system_clock::to_time_t(now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace engine
