#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ads/BannerNetwork.h"

namespace economy {

// A screen's banner: the banner network's, shared by every screen, or, while that has none,
// the video network's banner placement. A debug run shows no banner.
class AdmobSmall : public engine::ComponentOf<AdmobSmall> {
  public:
    // The banner network's banner, shared by all screens.
    static inline std::unique_ptr<engine::BannerAd> bannerView;
    // A banner-network banner has loaded and is current.
    static inline bool isLoaded = false;

    // At the top when true, at the bottom when false.
    bool isTop = false;
    // False: this screen shows no banner.
    bool loadFirst = true;

    AdmobSmall() = default;
    AdmobSmall(const AdmobSmall& other)
        : ComponentOf(other), isTop(other.isTop), loadFirst(other.loadFirst) {}

    // Takes every banner off the screen: the banner network's is destroyed, the video
    // network's hidden.
    void removeBanner();

  protected:
    void created() override;
    void started() override;
    void destroyed() override;

  private:
    // The banner-network ad unit of this platform; empty where that network has none.
    std::string smallAdUnit() const;
    void requestBanner();
    void showBanner();
    engine::Task showVideoBanner();

    // Lets a banner's later events find this component only while it lives.
    std::shared_ptr<AdmobSmall*> self_;
};

}  // namespace economy
