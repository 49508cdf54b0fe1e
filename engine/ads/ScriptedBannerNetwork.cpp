/*
 * Fakes a banner network with predictable answers. The network owns a shared Core holding the
 * stage, the record and the list of live banners; its ads hold it weakly, so their loads do
 * nothing once the network is gone. Hiding and counting happen at once, while load results and
 * handlers are posted to the stage and run in a later frame. Those events wait until attach()
 * joins a tree.
 */
#include "engine/ads/ScriptedBannerNetwork.h"

#include <algorithm>

namespace engine {

// Declared here, outside the unnamed namespace, so that Core can list pointers to it.
class ScriptedBanner;

struct ScriptedBannerNetwork::Core {
    AdStage stage{"BannerNetwork"};
    // Points at the network's public fill, so a test's later changes apply to the next load().
    const Fill* fill = nullptr;
    Record record;
    // Not owned: a banner adds itself when made and removes itself in destroy().
    std::vector<ScriptedBanner*> banners;
};

namespace {

// Runs `event` in a later frame unless the object behind `token` has gone meanwhile. The event
// is copied before it runs, so it may destroy its own ad.
template <class Event>
void deliver(ScriptedBannerNetwork::Core& core, const std::shared_ptr<int>& token, Event event) {
    core.stage.post([alive = std::weak_ptr<int>(token), event] {
        if (!alive.expired()) event();
    });
}

template <class F, class... Args>
void fire(const F& handler, Args... args) {
    // The copy keeps the callable alive if the handler replaces itself or destroys the ad that
    // holds it.
    const auto copy = handler;
    if (copy) copy(args...);
}

}  // namespace

class ScriptedBanner final : public BannerAd {
  public:
    explicit ScriptedBanner(std::shared_ptr<ScriptedBannerNetwork::Core> core) : core_(core) {
        core->banners.push_back(this);
        ++core->record.bannersLive;
    }
    ~ScriptedBanner() override { destroy(); }

    void load() override {
        auto core = core_.lock();
        if (!core || destroyed_) return;
        // Read at the request, so changing fill before delivery does not alter this load.
        const bool fills = core->fill->banners;
        deliver(*core, token_, [this, fills] {
            // Set before the handler runs, so onLoaded may call show() right away.
            loaded_ = fills;
            if (fills)
                fire(onLoaded);
            else
                fire(onFailedToLoad, std::string("no fill"));
        });
    }
    void show() override {
        // A show() before loading finishes is dropped, not remembered.
        if (!destroyed_ && loaded_) showing_ = true;
    }
    void hide() override { showing_ = false; }
    void destroy() override {
        // The destructor calls this too; the guard keeps bannersLive from being counted down
        // twice.
        if (destroyed_) return;
        destroyed_ = true;
        showing_ = false;
        if (auto core = core_.lock()) {
            std::erase(core->banners, this);
            --core->record.bannersLive;
        }
    }
    bool alive() const override { return !core_.expired(); }

    bool showing() const { return showing_; }
    void closeByPlayer() {
        auto core = core_.lock();
        if (!core || !showing_) return;
        showing_ = false;
        deliver(*core, token_, [this] { fire(onClosed); });
    }

  private:
    std::weak_ptr<ScriptedBannerNetwork::Core> core_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

namespace {

class ScriptedInterstitial final : public InterstitialAd {
  public:
    explicit ScriptedInterstitial(std::shared_ptr<ScriptedBannerNetwork::Core> core)
        : core_(core) {}

    void load() override {
        auto core = core_.lock();
        if (!core || destroyed_) return;
        const bool fills = core->fill->interstitials;
        deliver(*core, token_, [this, fills] { loaded_ = fills; });
    }
    bool isLoaded() const override { return loaded_ && !destroyed_; }
    void show() override {
        auto core = core_.lock();
        if (!core || !isLoaded()) return;
        // One load serves one show; a second show() does nothing until another load() succeeds.
        loaded_ = false;
        ++core->record.interstitialsShown;
        deliver(*core, token_, [this] { fire(onOpening); });
    }
    void destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }

  private:
    std::weak_ptr<ScriptedBannerNetwork::Core> core_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    bool loaded_ = false;
    bool destroyed_ = false;
};

}  // namespace

ScriptedBannerNetwork::ScriptedBannerNetwork() : core_(std::make_shared<Core>()) {
    core_->fill = &fill;
}

ScriptedBannerNetwork::~ScriptedBannerNetwork() = default;

void ScriptedBannerNetwork::attach(SceneTree& tree) {
    core_->stage.attach(tree);
}

std::unique_ptr<BannerAd> ScriptedBannerNetwork::createBanner(const std::string& adUnit,
                                                              BannerSize size,
                                                              AdPosition position) {
    // The three lists grow together, so the same index describes the same banner in each.
    core_->record.bannerUnits.push_back(adUnit);
    core_->record.bannerSizes.push_back(size);
    core_->record.bannerPositions.push_back(position);
    return std::make_unique<ScriptedBanner>(core_);
}

std::unique_ptr<InterstitialAd> ScriptedBannerNetwork::createInterstitial(
    const std::string& adUnit) {
    core_->record.interstitialUnits.push_back(adUnit);
    return std::make_unique<ScriptedInterstitial>(core_);
}

const ScriptedBannerNetwork::Record& ScriptedBannerNetwork::record() const {
    return core_->record;
}

bool ScriptedBannerNetwork::bannerShowing() const {
    return std::any_of(core_->banners.begin(), core_->banners.end(),
                       [](const ScriptedBanner* b) { return b->showing(); });
}

void ScriptedBannerNetwork::closeBanner() {
    // closeByPlayer() only posts onClosed, so no handler can change this list during the loop.
    for (ScriptedBanner* b : core_->banners)
        if (b->showing()) b->closeByPlayer();
}

}  // namespace engine
