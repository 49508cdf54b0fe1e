/*
 * Shows one banner at the bottom or top of the screen, taken from the banner network when it has
 * one loaded and from the video network otherwise. started() keeps a banner that an earlier screen
 * loaded or calls requestBanner(), whose events return through handler() to update isLoaded and
 * usually reach showBanner(). bannerView and isLoaded are static and outlive the component, so an
 * event can arrive after the component that asked for the banner has gone.
 */
#include "economy/AdmobSmall.h"

#include "app/AppParams.h"
#include "app/Logs.h"
#include "app/Platform.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ads/VideoNetwork.h"

namespace economy {

using app::AppParams;

namespace {
// A banner's events are handled by the component that asked for it or, once its screen has
// gone, by the banner component of the screen showing now; with none, only the shared state
// changes.
template <class F>
auto handler(const std::shared_ptr<AdmobSmall*>& self, engine::SceneTree& tree, F f) {
    return [weak = std::weak_ptr<AdmobSmall*>(self), tree = &tree, f](auto&&...) {
        AdmobSmall* target = nullptr;
        if (auto s = weak.lock(); s && *s) target = *s;
        if (!target) target = tree->root().getComponentInChildren<AdmobSmall>();
        // A target that is no longer live is passed as null, so the callbacks need only a null
        // check before using it.
        f(target && target->isLive() ? target : nullptr, *tree);
    };
}
}  // namespace

void AdmobSmall::created() {
    self_ = std::make_shared<AdmobSmall*>(this);
}

void AdmobSmall::destroyed() {
    // The cell is cleared, not just released, so a handler that still manages to lock it finds
    // null instead of a dangling component.
    if (self_) *self_ = nullptr;
}

void AdmobSmall::started() {
    const auto& services = tree()->services();
    services.videoAds().initialize(AppParams::gameId(), false);
    if (app::Logs::isDebug || !loadFirst) {
        // The banner is shared, so one left by an earlier screen has to be taken down here;
        // returning alone would leave it showing.
        removeBanner();
        return;
    }
    // A banner of an earlier run's network is gone with it.
    if (bannerView && !bannerView->alive()) {
        bannerView.reset();
        isLoaded = false;
    }
    // A banner loaded for an earlier screen is kept as it is, without a new request.
    if (isLoaded) return;
    requestBanner();
}

std::string AdmobSmall::smallAdUnit() const {
    const auto& device = tree()->services().device();
    if (app::Platform::isAndroid(device)) return AppParams::admobAndroidSmallid();
    if (app::Platform::isIPhone(device)) return AppParams::admobIphoneSmallid();
    return {};
}

void AdmobSmall::requestBanner() {
    if (isLoaded) return;
    const std::string unit = smallAdUnit();
    if (unit.empty()) {
        // No banner network here: its stand-in shows instead, as after a failed load.
        showBanner();
        return;
    }
    // Destroys the previous banner and clears isLoaded before bannerView is replaced, so there is
    // one current banner and the flag speaks for it.
    removeBanner();
    const auto& services = tree()->services();
    const auto& cam = tree()->camera();
    const engine::BannerSize size =
        AppParams::isAdaptativaSmallAdmob
            ? engine::BannerSize::anchoredAdaptive(cam.screenWidth(),
                                                   services.device().screenOrientation())
            : engine::BannerSize::smart();
    bannerView = services.bannerAds().createBanner(
        unit, size, isTop ? engine::AdPosition::Top : engine::AdPosition::Bottom);
    // The three callbacks are set before load(), so that an early answer finds them in place.
    bannerView->onLoaded = handler(self_, *tree(), [](AdmobSmall* s, engine::SceneTree& t) {
        isLoaded = true;
        if (s) {
            s->showBanner();
        } else if (bannerView) {
            // With no banner component to call, the loaded banner is shown directly, and the video
            // banner is hidden as in showBanner().
            bannerView->show();
            t.services().videoAds().hideBanner();
        }
    });
    bannerView->onFailedToLoad = handler(self_, *tree(), [](AdmobSmall* s, engine::SceneTree&) {
        isLoaded = false;
        if (s) s->showBanner();
    });
    bannerView->onClosed = handler(self_, *tree(), [](AdmobSmall* s, engine::SceneTree&) {
        // Must be cleared before requestBanner(), which returns at once while isLoaded is true.
        isLoaded = false;
        if (s) s->requestBanner();
    });
    bannerView->load();
}

void AdmobSmall::showBanner() {
    if (bannerView && isLoaded) {
        bannerView->show();
        tree()->services().videoAds().hideBanner();
        return;
    }
    // Reached when nothing is loaded: the unusable banner is dropped first, then the video banner
    // is awaited in a task that checks every half second.
    removeBanner();
    startTask(showVideoBanner());
}

engine::Task AdmobSmall::showVideoBanner() {
    auto& video = tree()->services().videoAds();
    while (!video.isReady(AppParams::placementVideoSmallId)) co_await engine::wait(0.5);
    video.setBannerPosition(engine::BannerPlace::BottomCenter);
    video.showBanner(AppParams::placementVideoSmallId);
}

void AdmobSmall::removeBanner() {
    isLoaded = false;
    if (bannerView) {
        bannerView->hide();
        bannerView->destroy();
        bannerView.reset();
    }
    if (tree()) tree()->services().videoAds().hideBanner();
}

}  // namespace economy
