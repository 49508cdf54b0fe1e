#include "economy/FullBanner.h"

#include <charconv>
#include <chrono>

#include "app/AppParams.h"
#include "app/Logs.h"
#include "app/Platform.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ads/VideoNetwork.h"

namespace economy {

using app::AppParams;

namespace {
// Seconds from the clock's epoch, in floating point: the minimum date lies too far back for
// the clock's own integer ticks to reach now from it.
double secondsOf(FullBanner::TimePoint t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

std::string shortest(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}
}  // namespace

void FullBanner::created() {
    // One program runs one tree; a FullBanner left in another tree (a test holding two
    // programs at once) belongs to another run.
    if (!instance || instance->tree() != tree()) {
        instance = this;
        tree()->keepAcrossScreens(node());
        loadInterstitial();
    } else if (!instance.refersTo(this)) {
        node().destroy();
    }
}

void FullBanner::destroyed() {
    if (!instance.refersTo(this)) return;
    // The one FullBanner of a run goes with its tree: the next run starts afresh.
    nextTimeAd = TimePoint::min();
    isShowed = false;
}

std::string FullBanner::fullAdUnit() const {
    const auto& device = tree()->services().device();
    if (app::Platform::isAndroid(device)) return AppParams::admobAndroidFullid();
    if (app::Platform::isIPhone(device)) return AppParams::admobIphoneFullid();
    return {};
}

void FullBanner::loadInterstitial() {
    const std::string unit = fullAdUnit();
    if (interstitial) {
        interstitial->destroy();
        interstitial.reset();
    }
    if (unit.empty()) return;
    interstitial = tree()->services().bannerAds().createInterstitial(unit);
    interstitial->onOpening = [this] { loadInterstitial(); };
    interstitial->load();
}

bool FullBanner::isInterstitialReady() {
    if (interstitial && interstitial->isLoaded()) return true;
    loadInterstitial();
    return false;
}

void FullBanner::showInterstitialSure() {
    const auto now = tree()->services().clock().now();
    if (isInterstitialReady()) {
        isShowed = true;
        nextTimeAd = now + std::chrono::seconds(AppParams::SECONDS_AFTER_ADMOB);
        interstitial->show();
        return;
    }
    auto& video = tree()->services().videoAds();
    if (video.isReady()) {
        isShowed = true;
        nextTimeAd = now + std::chrono::seconds(AppParams::SECONDS_AFTER_VIDEO);
        video.show();
    }
}

void FullBanner::showInterstitial() {
    if (instance && instance->HaPassatTemps()) instance->showInterstitialSure();
}

void FullBanner::showInterstitialOneTime() {
    if (instance && !isShowed) instance->showInterstitialSure();
}

bool FullBanner::HaPassatTemps() const {
    const double elapsed = secondsOf(tree()->services().clock().now()) - secondsOf(nextTimeAd);
    app::Logs::info("Sha de mostrar anunci: " + std::string(elapsed > 0 ? "True" : "False") +
                    " tempspassat: " + shortest(elapsed));
    return elapsed > 0;
}

}  // namespace economy
