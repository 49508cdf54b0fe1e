#pragma once

#include <string>
#include <vector>

#include "engine/ads/AdStage.h"

namespace engine {

class SceneTree;

// Told what becomes of the video network's advertisements. Every report arrives on the frame
// loop's thread, in a frame after the call that caused it.
class VideoAdListener {
  public:
    virtual ~VideoAdListener() = default;
    virtual void onAdReady(const std::string& /*placement*/) {}
    virtual void onAdError(const std::string& /*message*/) {}
    virtual void onAdStart(const std::string& /*placement*/) {}
    // How a shown advertisement ended.
    virtual void onAdFinish(const std::string& placement, AdResult result) = 0;
};

// The advertising network that serves rewarded videos and stands in for the banner network,
// addressed by a game identifier and placement names. Nothing is ready before initialize().
class VideoNetwork {
  public:
    // The placement of interstitials when none is named.
    static constexpr const char* kDefaultPlacement = "video";

    explicit VideoNetwork(AdLayout layout = {});
    virtual ~VideoNetwork() = default;
    VideoNetwork(const VideoNetwork&) = delete;
    VideoNetwork& operator=(const VideoNetwork&) = delete;

    // Joins the running tree, where its advertisements show and its reports are delivered.
    void attach(SceneTree& tree) { stage_.attach(tree); }

    // Test mode has no meaning for the networks here: they serve the same either way.
    void initialize(const std::string& gameId, bool testMode);
    bool initialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }

    // Whether the placement has an advertisement ready; asking may start loading one.
    virtual bool isReady(const std::string& placement) = 0;
    bool isReady() { return isReady(kDefaultPlacement); }
    // Shows the placement's advertisement; its reports follow.
    virtual void show(const std::string& placement) = 0;
    void show() { show(kDefaultPlacement); }

    // A listener is told until it is removed; adding one twice keeps one.
    void addListener(VideoAdListener& listener);
    void removeListener(VideoAdListener& listener);
    bool hasListener(const VideoAdListener& listener) const;

    void setBannerPosition(BannerPlace place) { bannerPlace_ = place; }
    // Shows the banner placement's banner when it has one ready.
    void showBanner(const std::string& placement);
    void hideBanner() { stage_.hideBanner(); }
    bool bannerShown() const { return stage_.bannerShown(); }

  protected:
    AdStage& stage() { return stage_; }
    // After the first initialize(): a network may start loading its placements.
    virtual void onInitialized() {}
    // Whether showBanner(placement) may show a banner now.
    virtual bool bannerReady(const std::string& placement) = 0;

    void reportReady(const std::string& placement);
    void reportError(const std::string& message);
    void reportStart(const std::string& placement);
    void reportFinish(const std::string& placement, AdResult result);

  private:
    template <class F>
    void tellListeners(F f);

    AdStage stage_;
    std::vector<VideoAdListener*> listeners_;
    std::string gameId_;
    bool initialized_ = false;
    BannerPlace bannerPlace_ = BannerPlace::BottomCenter;
};

}  // namespace engine
