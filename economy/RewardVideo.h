#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ads/VideoNetwork.h"

namespace economy {

// A rewarded video: shown when the video network has one ready, and paid for with coins when
// watched to the end. While a video it showed may still report, it listens to the network.
class RewardVideo : public engine::ComponentOf<RewardVideo>, public engine::VideoAdListener {
  public:
    // The video network's placement of rewarded videos.
    static constexpr char placementRewarded[] = "rewardedVideo";

    RewardVideo() = default;
    RewardVideo(const RewardVideo& other) : ComponentOf(other), VideoAdListener() {}

    // The video network has a rewarded video ready.
    bool isRewardedReady();
    // Shows a rewarded video if one is ready; otherwise nothing.
    void showRewardedVideo();
    // The same, for a button bound in a screen's design.
    void showRewardVideo() { showRewardedVideo(); }

    // A rewarded video that ends while this listens: coins when it was watched to the end.
    // Other placements' advertisements pay nothing, whoever showed them.
    void onAdFinish(const std::string& placement, engine::AdResult result) override;

  protected:
    void destroyed() override;

  private:
    engine::VideoNetwork* listeningTo_ = nullptr;
};

}  // namespace economy
