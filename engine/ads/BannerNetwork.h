#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/Device.h"

namespace engine {

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

// The size asked of a banner: the network's smart size, or the anchored adaptive size at a
// width (in screen pixels) for an orientation.
struct BannerSize {
    enum class Kind { Smart, AnchoredAdaptive };
    Kind kind = Kind::Smart;
    int width = 0;
    Orientation orientation = Orientation::Portrait;

    static BannerSize smart() { return {}; }
    static BannerSize anchoredAdaptive(int width, Orientation o) {
        return {Kind::AnchoredAdaptive, width, o};
    }
};

// One banner of the banner network. Its events arrive on the frame loop's thread, never inside
// the call that caused them; none arrives once the banner is destroyed or dropped.
class BannerAd {
  public:
    virtual ~BannerAd() = default;
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    // The player closed the banner.
    std::function<void()> onClosed;

    // Loads with a plain request: no targeting, no extras.
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    // False once the network that made it is gone: a banner of an earlier run is no banner.
    virtual bool alive() const = 0;
};

// One interstitial of the banner network, with the same delivery rules as BannerAd.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    std::function<void()> onOpening;

    // Loads with a plain request.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

// The advertising network that serves banners and interstitials by ad-unit identifier.
class BannerNetwork {
  public:
    virtual ~BannerNetwork() = default;
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& adUnit, BannerSize size,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnit) = 0;
};

}  // namespace engine
