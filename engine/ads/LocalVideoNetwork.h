#pragma once

#include <map>
#include <string>

#include "engine/ads/VideoNetwork.h"

namespace engine {

// The video network of this desktop: it serves the app's own advertisements, drawn by the
// screens' design, in the window. Like a network, its placements are ready a while after it is
// initialised or a placement is asked for, and again a while after their last advertisement
// closed.
class LocalVideoNetwork final : public VideoNetwork {
  public:
    // The placements it serves: interstitials, rewarded videos and banners.
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kBannerPlacement = "smallBanner";

    struct Timings {
        // Seconds from a request (or the last close) until the placement is ready.
        double readyAfter = 2;
        AdTimings play;
    };

    LocalVideoNetwork(AdLayout layout, Timings timings);

    using VideoNetwork::isReady;
    using VideoNetwork::show;
    bool isReady(const std::string& placement) override;
    void show(const std::string& placement) override;
    const Timings& timings() const { return timings_; }

  protected:
    // Every placement starts loading, as a network does once it knows the game.
    void onInitialized() override;
    bool bannerReady(const std::string& placement) override { return isReady(placement); }

  private:
    enum class State { Idle, Loading, Ready, Showing };
    // The format a placement serves; Banner for the banner placement, nothing for unknown ones.
    static bool formatOf(const std::string& placement, AdFormat& format);
    void load(const std::string& placement);

    Timings timings_;
    std::map<std::string, State> states_;
};

}  // namespace engine
