/*
 * Turns texts of the setting httpTotalTimeoutSeconds into the total timeout that RemoteLimits
 * hands out, in milliseconds. Each text goes through the settings parser first, so a row checks
 * parsing and bounding together: too large is cut to the maximum, too small becomes 1 ms, and
 * unusable or negative text gives the default.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/DeploymentSettings.h"
#include "dialogs/RemoteLimits.h"

namespace dialogs::test {
namespace {

struct TimeoutCase {
    std::string name;
    std::string setting;
    long long totalMs;
};
void PrintTo(const TimeoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteTimeouts : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(RemoteTimeouts, AreReadWithinTheirBounds) {
    const auto settings =
        app::DeploymentSettings::parse("httpTotalTimeoutSeconds = " + GetParam().setting);
    EXPECT_EQ(RemoteLimits::optionsFrom(settings).totalTimeout.count(), GetParam().totalMs);
}

// Multiplied before the cast, so a limit with a fraction of a second would keep its milliseconds.
constexpr long long kDefaultMs = static_cast<long long>(RemoteLimits::kTotalTimeoutSeconds * 1000);
constexpr long long kLongestMs = static_cast<long long>(RemoteLimits::kMaxTimeoutSeconds * 1000);

// 1e300 seconds has no millisecond count that fits in 64 bits, so the bound must come before the
// conversion; 1e-300 would truncate to 0.
INSTANTIATE_TEST_SUITE_P(Setting, RemoteTimeouts,
                         ::testing::Values(TimeoutCase{"Seconds", "2.5", 2500},
                                           TimeoutCase{"Huge", "1e300", kLongestMs},
                                           TimeoutCase{"Infinite", "inf", kLongestMs},
                                           TimeoutCase{"JustPastTheBound", "3600.5", kLongestMs},
                                           TimeoutCase{"Tiny", "1e-300", 1},
                                           TimeoutCase{"NotANumber", "nan", kDefaultMs},
                                           TimeoutCase{"Negative", "-4", kDefaultMs},
                                           TimeoutCase{"Text", "soon", kDefaultMs}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dialogs::test
