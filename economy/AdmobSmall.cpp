#include "economy/AdmobSmall.h"

#include "app/AppParams.h"
#include "app/Logs.h"
#include "app/Platform.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/VideoNetwork.h"

namespace economy {

using app::AppParams;

namespace {
// The banner's events reach the component that asked for it, when it still lives.
template <class F>
auto whileAlive(const std::shared_ptr<AdmobSmall*>& self, F f) {
    return [weak = std::weak_ptr<AdmobSmall*>(self), f](auto&&...) {
        if (auto s = weak.lock(); s && *s) f(**s);
    };
}
}  // namespace

void AdmobSmall::created() {
    self_ = std::make_shared<AdmobSmall*>(this);
}

void AdmobSmall::destroyed() {
    if (self_) *self_ = nullptr;
}

void AdmobSmall::started() {
    const auto& services = tree()->services();
    services.videoAds().initialize(AppParams::gameId(), false);
    if (app::Logs::isDebug || !loadFirst) {
        removeBanner();
        return;
    }
    // A banner of an earlier run's network is gone with it.
    if (bannerView && !bannerView->alive()) {
        bannerView.reset();
        isLoaded = false;
    }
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
    bannerView->onLoaded = whileAlive(self_, [](AdmobSmall& s) {
        isLoaded = true;
        s.showBanner();
    });
    bannerView->onFailedToLoad = whileAlive(self_, [](AdmobSmall& s) {
        isLoaded = false;
        s.showBanner();
    });
    bannerView->onClosed = whileAlive(self_, [](AdmobSmall& s) {
        isLoaded = false;
        s.requestBanner();
    });
    bannerView->load();
}

void AdmobSmall::showBanner() {
    if (bannerView && isLoaded) {
        bannerView->show();
        tree()->services().videoAds().hideBanner();
        return;
    }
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
