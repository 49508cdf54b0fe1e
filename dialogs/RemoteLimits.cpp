/*
 * Turns text settings into usable timeouts and byte limits. The public methods read through
 * setting(), which replaces a bad value with the default, and the timeouts then pass through
 * millis(), which bounds them.
 */
#include "dialogs/RemoteLimits.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/AppParams.h"
#include "engine/http/HelperWire.h"

namespace dialogs {

namespace {
template <class T>
T setting(const char* key, T fallback,
          const app::DeploymentSettings& settings = app::AppParams::deployment()) {
    const std::string text = settings.get(key);
    T v{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number above zero: "8s", "0" and "-1" all give the fallback, and so
    // does a NaN, which compares false.
    if (ec != std::errc() || ptr != text.data() + text.size() || !(v > T{})) return fallback;
    return v;
}

std::chrono::milliseconds millis(double seconds) {
    // Bounded before the cast, because a huge or infinite double does not fit a long long.
    const double bounded = std::min(seconds, RemoteLimits::kMaxTimeoutSeconds);
    // The cast truncates, so 0.0004 seconds would become 0; the floor makes it 1 ms.
    return std::chrono::milliseconds(std::max(1LL, static_cast<long long>(bounded * 1000)));
}
}  // namespace

engine::HttpOptions RemoteLimits::options() {
    return optionsFrom(app::AppParams::deployment());
}

engine::HttpOptions RemoteLimits::optionsFrom(const app::DeploymentSettings& settings) {
    return {
        .connectTimeout =
            millis(setting("httpConnectTimeoutSeconds", kConnectTimeoutSeconds, settings)),
        .totalTimeout = millis(setting("httpTotalTimeoutSeconds", kTotalTimeoutSeconds, settings))};
}

std::size_t RemoteLimits::maxAnswerBytes() {
    return setting("httpMaxAnswerBytes", kMaxAnswerBytes);
}

std::size_t RemoteLimits::maxPictureBytes() {
    return setting("httpMaxPictureBytes", kMaxPictureBytes);
}

std::size_t RemoteLimits::maxStoredPictureBytes() {
    // Four bytes a pixel, a filter byte a row and the file's own overhead, with room.
    constexpr std::size_t kLargestStored =
        std::size_t{engine::wire::kMaxStoredPixels} * 4 + 4096 + 64 * 1024;
    return std::max(kLargestStored, maxPictureBytes());
}

}  // namespace dialogs
