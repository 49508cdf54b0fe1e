/*
 * Simulates a video network by stepping placements through Idle, Loading, Ready and Showing. A
 * load is a delayed event on the stage; a full-screen show needs Ready, and the end of that
 * advertisement starts the next load. A failed show reaches listeners as an error and a Failed
 * finish.
 */
#include "engine/ads/LocalVideoNetwork.h"

namespace engine {

LocalVideoNetwork::LocalVideoNetwork(AdLayout layout, Timings timings)
    : VideoNetwork(std::move(layout)), timings_(timings) {}

bool LocalVideoNetwork::formatOf(const std::string& placement, AdFormat& format) {
    if (placement == kDefaultPlacement)
        format = AdFormat::Interstitial;
    else if (placement == kRewardedPlacement)
        format = AdFormat::Rewarded;
    else if (placement == kBannerPlacement)
        format = AdFormat::Banner;
    else
        return false;
    return true;
}

void LocalVideoNetwork::onInitialized() {
    // A placement without an entry reads as Idle, the enumerator of value zero.
    for (const char* p : {kDefaultPlacement, kRewardedPlacement, kBannerPlacement})
        if (states_[p] == State::Idle) load(p);
}

bool LocalVideoNetwork::isReady(const std::string& placement) {
    AdFormat format;
    if (!initialized() || !formatOf(placement, format)) return false;
    // The reference stays valid while load() writes the same map entry, so a request that starts a
    // load sees Loading and returns false.
    State& state = states_[placement];
    if (state == State::Idle) load(placement);
    return state == State::Ready;
}

void LocalVideoNetwork::load(const std::string& placement) {
    states_[placement] = State::Loading;
    stage().post(
        [this, placement] {
            State& state = states_[placement];
            if (state != State::Loading) return;
            state = State::Ready;
            reportReady(placement);
        },
        timings_.readyAfter);
}

void LocalVideoNetwork::show(const std::string& placement) {
    AdFormat format;
    if (!isReady(placement) || !formatOf(placement, format) || format == AdFormat::Banner) {
        reportError("placement \"" + placement + "\" has nothing ready to show");
        reportFinish(placement, AdResult::Failed);
        return;
    }
    const bool shown = stage().showFullScreen(format, timings_.play, [this, placement](AdResult r) {
        reportFinish(placement, r);
        load(placement);
    });
    if (!shown) {
        reportError("another advertisement is on screen");
        reportFinish(placement, AdResult::Failed);
        return;
    }
    // When the advertisement closes, load() in the callback above replaces this with Loading, so
    // one load serves one full-screen advertisement.
    states_[placement] = State::Showing;
    reportStart(placement);
}

}  // namespace engine
