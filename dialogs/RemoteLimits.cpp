/*
 * Reads request limits from text settings, falling back to built-in defaults. Each call reads its
 * settings anew, and nothing is cached here.
 */
#include "dialogs/RemoteLimits.h"

#include <charconv>
#include <string>

#include "app/AppParams.h"

namespace dialogs {

namespace {
// T follows from the fallback: double for the timeouts, std::size_t for the byte limits.
template <class T>
T setting(const char* key, T fallback) {
    const std::string text = app::AppParams::deployment().get(key);
    T v{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number above zero, so an empty text, "8s", "0" and, for a byte
    // limit, "1.5" all give the fallback. Writing !(v > T{}) also turns away NaN.
    if (ec != std::errc() || ptr != text.data() + text.size() || !(v > T{})) return fallback;
    return v;
}

std::chrono::milliseconds millis(double seconds) {
    // Fractions of a second survive, as 2.5 becomes 2500; anything below a millisecond is cut off.
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}
}  // namespace

engine::HttpOptions RemoteLimits::options() {
    return {.connectTimeout = millis(setting("httpConnectTimeoutSeconds", kConnectTimeoutSeconds)),
            .totalTimeout = millis(setting("httpTotalTimeoutSeconds", kTotalTimeoutSeconds))};
}

std::size_t RemoteLimits::maxAnswerBytes() {
    return setting("httpMaxAnswerBytes", kMaxAnswerBytes);
}

std::size_t RemoteLimits::maxPictureBytes() {
    return setting("httpMaxPictureBytes", kMaxPictureBytes);
}

}  // namespace dialogs
