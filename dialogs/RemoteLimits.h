#pragma once

#include <chrono>
#include <cstddef>

#include "engine/http/Http.h"

namespace app {
class DeploymentSettings;
}

namespace dialogs {

// How long the dialogs' requests may take and how large their answers may be, from the
// deployment settings (httpConnectTimeoutSeconds, httpTotalTimeoutSeconds, httpMaxAnswerBytes,
// httpMaxPictureBytes), with the defaults below where a setting is missing or not a number.
class RemoteLimits {
  public:
    static constexpr double kConnectTimeoutSeconds = 3;
    static constexpr double kTotalTimeoutSeconds = 8;
    // A notification answer or a games list is a few hundred bytes.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
    // A picture is at most a couple of megabytes.
    static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;

    // A timeout setting longer than this is taken as this.
    static constexpr double kMaxTimeoutSeconds = 3600;

    static engine::HttpOptions options();
    // The same from the given settings.
    static engine::HttpOptions optionsFrom(const app::DeploymentSettings& settings);
    static std::size_t maxAnswerBytes();
    static std::size_t maxPictureBytes();
    // The largest stored picture shown: at least what a stored download can be (a PNG of the
    // bounded size the network helper makes of it), or the download cap when that is larger.
    static std::size_t maxStoredPictureBytes();
};

}  // namespace dialogs
