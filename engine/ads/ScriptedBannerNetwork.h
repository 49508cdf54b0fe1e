#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdStage.h"
#include "engine/ads/BannerNetwork.h"

namespace engine {

class SceneTree;

// The banner network of tests. Banners and interstitials load, or fail to, as `fill` says;
// a shown interstitial opens and is over at once. Nothing is drawn: it records what it was
// asked and what showed.
class ScriptedBannerNetwork final : public BannerNetwork {
  public:
    struct Fill {
        bool banners = true;
        bool interstitials = true;
    };
    // What was asked of it.
    struct Record {
        std::vector<std::string> bannerUnits;        // one per banner created
        std::vector<std::string> interstitialUnits;  // one per interstitial created
        std::vector<BannerSize> bannerSizes;
        std::vector<AdPosition> bannerPositions;
        int interstitialsShown = 0;
        int bannersLive = 0;  // created and not destroyed
    };

    ScriptedBannerNetwork();
    ~ScriptedBannerNetwork() override;
    ScriptedBannerNetwork(const ScriptedBannerNetwork&) = delete;
    ScriptedBannerNetwork& operator=(const ScriptedBannerNetwork&) = delete;

    void attach(SceneTree& tree);
    Fill fill;

    std::unique_ptr<BannerAd> createBanner(const std::string& adUnit, BannerSize size,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnit) override;

    const Record& record() const;
    // Whether a banner of this network is showing now.
    bool bannerShowing() const;
    // The player closes the showing banner: its closed event follows.
    void closeBanner();

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace engine
