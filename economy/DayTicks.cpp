/*
 * Turns calendar dates into tick counts of their midnight and back, by counting whole days from
 * kEpoch and scaling by kPerDay.
 */
#include "economy/DayTicks.h"

#include <charconv>

#include "engine/clock/WallClock.h"

namespace economy {

namespace {
using namespace std::chrono;
constexpr sys_days kEpoch = sys_days{year{1} / January / 1};

// Rounds toward minus infinity, so a negative count still names the day it falls in.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Integer division truncates toward zero: for -1 tick q is 0 with remainder -1 and the signs
    // differ, so the result is -1, the day before the epoch.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

std::int64_t DayTicks::ofDate(year_month_day date) {
    return static_cast<std::int64_t>((sys_days{date} - kEpoch).count()) * kPerDay;
}

year_month_day DayTicks::dateOf(std::int64_t ticks) {
    return year_month_day{kEpoch + days{floorDiv(ticks, kPerDay)}};
}

std::int64_t DayTicks::today(const engine::WallClock& clock) {
    // std::tm counts years from 1900 and months from 0, so 5 March 2024 arrives as 124, 2, 5.
    const std::tm t = clock.localNow();
    return ofDate(year{t.tm_year + 1900} / month{static_cast<unsigned>(t.tm_mon + 1)} /
                  day{static_cast<unsigned>(t.tm_mday)});
}

bool DayTicks::inCalendar(std::int64_t ticks) {
    return ticks >= 0 && ticks < ofDate(year{10000} / January / 1);
}

std::optional<std::int64_t> DayTicks::parse(std::string_view text) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // A number too large for 64 bits fails through ec, and text such as "12x" because ptr stops
    // before end.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return v;
}

}  // namespace economy
