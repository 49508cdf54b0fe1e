#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ads/BannerNetwork.h"
#include "engine/clock/WallClock.h"

namespace economy {

// Interstitials at a minimum interval. The first one created in a run survives screen changes
// and serves every request; a later one removes its own display object.
class FullBanner : public engine::ComponentOf<FullBanner> {
  public:
    using TimePoint = engine::WallClock::TimePoint;

    // The earliest moment (UTC) of the next interstitial asked for through showInterstitial.
    static inline TimePoint nextTimeAd = TimePoint::min();
    // The surviving FullBanner, or none.
    static inline engine::Ref<FullBanner> instance;
    // An interstitial has been shown in this run.
    static inline bool isShowed = false;

    // The banner-network interstitial being loaded or ready.
    std::unique_ptr<engine::InterstitialAd> interstitial;

    FullBanner() = default;
    FullBanner(const FullBanner& other) : ComponentOf(other) {}

    // An interstitial if the interval since the last one has passed.
    static void showInterstitial();
    // An interstitial only if none has been shown in this run; the interval is not tested.
    static void showInterstitialOneTime();

    // Shows the banner network's interstitial, else the video network's, else nothing.
    void showInterstitialSure();
    // Whether the banner network's interstitial has loaded; when not, a new one starts loading.
    bool isInterstitialReady();
    void loadInterstitial();
    // Whether the interval has passed, logged.
    bool HaPassatTemps() const;

  protected:
    void created() override;
    void destroyed() override;

  private:
    std::string fullAdUnit() const;
};

}  // namespace economy
