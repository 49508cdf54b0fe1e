/*
 * Holds what video networks share: one-time initialisation, the listener list, the banner and the
 * reports. Subclasses decide readiness and call the report methods, which copy their arguments
 * into an event on the stage. That event goes to the listeners registered when it runs, not when
 * it was posted.
 */
#include "engine/ads/VideoNetwork.h"

#include <algorithm>

namespace engine {

VideoNetwork::VideoNetwork(AdLayout layout) : stage_("VideoNetwork", std::move(layout)) {}

void VideoNetwork::initialize(const std::string& gameId, bool /*testMode*/) {
    // A repeated call still replaces the identifier, but onInitialized() runs once.
    gameId_ = gameId;
    if (initialized_) return;
    // Set before the hook, so an override that asks initialized() gets true.
    initialized_ = true;
    onInitialized();
}

void VideoNetwork::addListener(VideoAdListener& listener) {
    if (!hasListener(listener)) listeners_.push_back(&listener);
}

void VideoNetwork::removeListener(VideoAdListener& listener) {
    std::erase(listeners_, &listener);
}

bool VideoNetwork::hasListener(const VideoAdListener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end();
}

void VideoNetwork::showBanner(const std::string& placement) {
    if (!bannerReady(placement)) {
        reportError("banner placement \"" + placement + "\" is not ready");
        return;
    }
    // The position is read now; a later setBannerPosition() takes effect at the next showBanner().
    stage_.showBanner(bannerPlace_);
}

template <class F>
void VideoNetwork::tellListeners(F f) {
    // Delivered in a later frame; a listener removed meanwhile, or by an earlier listener's
    // report, is not told.
    stage_.post([this, f] {
        // The copy keeps the loop valid when a listener adds or removes others; one added during
        // it waits for the next event. hasListener() compares addresses only, so a removed
        // listener is not dereferenced.
        const auto listeners = listeners_;
        for (VideoAdListener* l : listeners)
            if (hasListener(*l)) f(*l);
    });
}

void VideoNetwork::reportReady(const std::string& placement) {
    tellListeners([placement](VideoAdListener& l) { l.onAdReady(placement); });
}

void VideoNetwork::reportError(const std::string& message) {
    tellListeners([message](VideoAdListener& l) { l.onAdError(message); });
}

void VideoNetwork::reportStart(const std::string& placement) {
    tellListeners([placement](VideoAdListener& l) { l.onAdStart(placement); });
}

void VideoNetwork::reportFinish(const std::string& placement, AdResult result) {
    tellListeners([placement, result](VideoAdListener& l) { l.onAdFinish(placement, result); });
}

}  // namespace engine
