#pragma once

#include "engine/ads/LocalVideoNetwork.h"

namespace app {
class DeploymentSettings;
}

namespace tools {

// The local video network's timings from the deployment settings "localAdReadySeconds",
// "localAdCloseAfterSeconds" and "localAdRewardedSeconds"; a missing, malformed or negative
// value keeps the default.
engine::LocalVideoNetwork::Timings localAdTimings(const app::DeploymentSettings& settings);

}  // namespace tools
