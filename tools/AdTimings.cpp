/*
 * Reads three advertising delays from the deployment settings as numbers of seconds and lays the
 * usable ones over the network's built-in timings.
 */
#include "tools/AdTimings.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/DeploymentSettings.h"

namespace tools {

engine::LocalVideoNetwork::Timings localAdTimings(const app::DeploymentSettings& settings) {
    auto seconds = [&settings](const char* key, double fallback) {
        const std::string v = settings.get(key);
        double d = 0;
        const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
        // The number must fill the whole text, so "5s" falls back. from_chars also accepts "inf"
        // and "nan", which isfinite turns away.
        const bool ok = ec == std::errc() && ptr == v.data() + v.size() && std::isfinite(d);
        return ok && d >= 0 ? d : fallback;
    };
    engine::LocalVideoNetwork::Timings t;
    t.readyAfter = seconds("localAdReadySeconds", t.readyAfter);
    t.play.closeAfter = seconds("localAdCloseAfterSeconds", t.play.closeAfter);
    t.play.rewardedLength = seconds("localAdRewardedSeconds", t.play.rewardedLength);
    return t;
}

}  // namespace tools
