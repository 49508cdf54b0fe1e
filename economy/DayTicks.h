#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class WallClock;
}

namespace economy {

// Days stored as counts of 100-nanosecond ticks from 0001-01-01 00:00 of the calendar: the form
// stored "dailyCoins" values already have.
class DayTicks {
  public:
    static constexpr std::int64_t kPerDay = 864'000'000'000;

    // Ticks of 00:00 of a calendar date.
    static std::int64_t ofDate(std::chrono::year_month_day date);
    // The calendar date of a tick count (its time of day dropped).
    static std::chrono::year_month_day dateOf(std::int64_t ticks);
    // Ticks of 00:00 of today's local date.
    static std::int64_t today(const engine::WallClock& clock);
    // Whether `ticks` falls on a day from 0001-01-01 to 9999-12-31.
    static bool inCalendar(std::int64_t ticks);
    // A stored value: decimal digits with an optional minus sign, nothing else.
    static std::optional<std::int64_t> parse(std::string_view text);
};

}  // namespace economy
