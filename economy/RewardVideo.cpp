/*
 * Plays a rewarded video through the tree's video network and turns its report into coins.
 */
#include "economy/RewardVideo.h"

#include "app/AppParams.h"
#include "app/Logs.h"
#include "economy/CoinsHelper.h"
#include "engine/SceneTree.h"

namespace economy {

bool RewardVideo::isRewardedReady() {
    return tree() && tree()->services().videoAds().isReady(placementRewarded);
}

void RewardVideo::showRewardedVideo() {
    if (!isRewardedReady()) return;
    auto& video = tree()->services().videoAds();
    // Registered before show, so even a result reported from within that call is heard.
    video.addListener(*this);
    listeningTo_ = &video;
    video.show(placementRewarded);
}

void RewardVideo::onAdFinish(const std::string& placement, engine::AdResult result) {
    if (placement != placementRewarded) return;
    switch (result) {
        case engine::AdResult::Failed:
            app::Logs::error("The ad failed to be shown.");
            break;
        case engine::AdResult::Skipped:
            app::Logs::info("The ad was skipped before reaching the end.");
            break;
        case engine::AdResult::Finished:
            app::Logs::info("The ad was successfully shown.");
            CoinsHelper::upCoins(*this, app::AppParams::rewardedCoins);
            break;
    }
}

// The registration outlasts a report and ends only here; without this the network would keep a
// reference to a component that is gone. The remembered pointer also tells whether there was a
// registration at all.
void RewardVideo::destroyed() {
    if (listeningTo_) listeningTo_->removeListener(*this);
    listeningTo_ = nullptr;
}

}  // namespace economy
