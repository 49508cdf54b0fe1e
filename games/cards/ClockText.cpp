/*
 * Formats a count of seconds as clock text, flooring both parts: 59.9 gives "00:59" and 3661 gives
 * "61:01".
 */
#include "games/cards/ClockText.h"

#include <cmath>
#include <cstdio>

namespace cards {

std::string clockText(double seconds) {
    // Negative and NaN input both fail this test and show as "00:00".
    const double t = seconds > 0 ? seconds : 0;
    const long long minutes = static_cast<long long>(std::floor(t / 60));
    const int secs = static_cast<int>(std::floor(std::fmod(t, 60)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02d", minutes, secs);
    return buf;
}

}  // namespace cards
