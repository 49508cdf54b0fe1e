/*
 * Checks the conversion between calendar dates and 64-bit tick counts in both directions, the
 * reading of such a count from text, and the choice of today's date from a clock. The first two
 * tests compare fixed values and need no set-up. The last one changes the TZ variable of the whole
 * process, so it puts the old setting back before it ends.
 */
#include "economy/DayTicks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/clock/WallClock.h"

namespace economy {
namespace {

using namespace std::chrono;

TEST(DayTicks, KnownDatesConvertBothWays) {
    // Values as stores written by earlier versions of the app hold them.
    const struct {
        year_month_day date;
        std::int64_t ticks;
    } cases[] = {
        {year{1} / 1 / 1, 0},
        {year{1} / 1 / 2, 864'000'000'000},
        {year{1970} / 1 / 1, 621'355'968'000'000'000},
        {year{2000} / 2 / 29, 630'873'792'000'000'000},
        {year{2026} / 12 / 24, 639'336'672'000'000'000},
        {year{2026} / 12 / 25, 639'337'536'000'000'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayTicks::ofDate(c.date), c.ticks);
        EXPECT_EQ(DayTicks::dateOf(c.ticks), c.date);
        // A count inside the day still names that day.
        EXPECT_EQ(DayTicks::dateOf(c.ticks + DayTicks::kPerDay - 1), c.date);
    }
}

TEST(DayTicks, OnlyPlainDecimalTextParses) {
    EXPECT_EQ(DayTicks::parse("0"), 0);
    EXPECT_EQ(DayTicks::parse("639336672000000000"), 639336672000000000);
    EXPECT_EQ(DayTicks::parse("-5"), -5);
    // "12x" and "1e9" begin with digits, so a parser that stopped at the first odd character would
    // accept them. The last text has twenty digits, more than 64 bits hold, and must give nothing
    // rather than a clamped number.
    for (const char* bad : {"", " 1", "1 ", "12x", "abc", "1e9", "99999999999999999999"})
        EXPECT_EQ(DayTicks::parse(bad), std::nullopt) << bad;
}

// Today is the local date, so the same moment is a different day in another zone.
TEST(DayTicks, TodayIsTheLocalDate) {
    const char* saved = std::getenv("TZ");
    // Copied, because setenv may overwrite or move the text that getenv pointed to.
    const std::string before = saved ? saved : "";
    // In December 23:30 UTC is 00:30 on the 25th in Madrid, 18:30 on the 24th in New York and
    // 13:30 on the 25th in Kiritimati.
    const auto moment = sys_days{year{2026} / 12 / 24} + hours{23} + minutes{30};
    engine::VirtualClock clock(time_point_cast<system_clock::duration>(moment));
    const struct {
        const char* zone;
        year_month_day date;
    } cases[] = {
        {"UTC", year{2026} / 12 / 24},
        {"Europe/Madrid", year{2026} / 12 / 25},
        {"America/New_York", year{2026} / 12 / 24},
        {"Pacific/Kiritimati", year{2026} / 12 / 25},
    };
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(DayTicks::today(clock), DayTicks::ofDate(c.date)) << c.zone;
    }
    // An unset TZ and an empty one mean different things, so the variable is removed if it was not
    // there before.
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace economy
