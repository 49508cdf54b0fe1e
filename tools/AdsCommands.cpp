/*
 * Lets a script steer the advertising doubles and read back what they counted. A command first
 * needs the app's video network to be the scripted one, and its first word then picks the branch.
 * What ads-set stores for a placement decides how later requests there turn out, ads-show makes
 * such requests through the economy classes, and ads prints the tallies kept by the networks.
 */
#include "tools/AdsCommands.h"

#include <ostream>

#include "economy/FullBanner.h"
#include "economy/RewardVideo.h"
#include "engine/Json.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "tools/AppContext.h"

namespace tools {

namespace {
using engine::AdResult;
using engine::ScriptedVideoNetwork;

// The placement a script names: "default" is the network's own default placement.
std::string placementNamed(const std::string& name) {
    // Unknown names pass through unchanged, so knownPlacement has to be asked first, with the name
    // as the script spells it.
    return name == "default" ? engine::VideoNetwork::kDefaultPlacement : name;
}

bool knownPlacement(const std::string& name) {
    return name == "default" || name == "rewardedVideo" || name == "smallBanner";
}

// The RewardVideo a button of the screen would use; a screen without one gets one, as a
// screen's design would give it.
economy::RewardVideo& rewardVideo(AppContext& app) {
    engine::SceneTree& tree = app.tree();
    // A component created here stays under the root, so the next rewarded request on the same
    // screen finds it and adds no second one.
    if (auto* found = tree.root().getComponentInChildren<economy::RewardVideo>()) return *found;
    return tree.root().createChild("RewardVideo").addComponent<economy::RewardVideo>();
}
}  // namespace

// Either double may be absent, as in a window's run; its counts are then written as 0, so the line
// keeps the same keys.
std::string adsReport(AppContext& app) {
    auto* video = dynamic_cast<ScriptedVideoNetwork*>(&app.videoAds());
    const engine::ScriptedBannerNetwork* banner = app.bannerAds();
    const std::string def = engine::VideoNetwork::kDefaultPlacement;
    const std::string rewarded = economy::RewardVideo::placementRewarded;
    engine::JsonWriter j;
    j.beginObject();
    // Full-screen adverts come from two networks and are added up: one from the banner network and
    // two on the video network's default placement give 3.
    j.key("interstitials")
        .value((banner ? banner->record().interstitialsShown : 0) +
               (video ? video->shown(def) : 0));
    j.key("banners").beginArray();
    if (banner && banner->bannerShowing()) j.value("banner");
    // This is asked through the general interface, so it needs no scripted network. The array can
    // hold neither name, one or both.
    if (app.videoAds().bannerShown()) j.value("video");
    j.endArray();
    j.key("rewarded").beginObject();
    j.key("finished").value(video ? video->ended(rewarded, AdResult::Finished) : 0);
    j.key("skipped").value(video ? video->ended(rewarded, AdResult::Skipped) : 0);
    j.key("failed").value(video ? video->ended(rewarded, AdResult::Failed) : 0);
    j.endObject();
    j.key("requested").beginObject();
    j.key("default").value(video ? video->requested(def) : 0);
    j.key("rewardedVideo").value(video ? video->requested(rewarded) : 0);
    j.endObject();
    j.endObject();
    return j.take();
}

bool runAdsCommand(AppContext& app, const std::vector<std::string>& w, std::ostream& out,
                   std::string& error) {
    auto* video = dynamic_cast<ScriptedVideoNetwork*>(&app.videoAds());
    if (!video) {
        error = "this run's advertising network is not scripted";
        return false;
    }
    // The line must hold at least the command's name. Anything other than ads and ads-set is
    // handled as ads-show at the end.
    const std::string& cmd = w[0];
    if (cmd == "ads") {
        if (w.size() != 1) {
            error = "expected \"ads\"";
            return false;
        }
        out << adsReport(app) << "\n";
        return true;
    }
    if (cmd == "ads-set") {
        if (w.size() != 3) {
            error = "expected \"ads-set PLACEMENT STATE\"";
            return false;
        }
        if (!knownPlacement(w[1])) {
            error = "unknown placement \"" + w[1] + "\" (default, rewardedVideo or smallBanner)";
            return false;
        }
        const auto fill = ScriptedVideoNetwork::fillNamed(w[2]);
        if (!fill) {
            error = "unknown state \"" + w[2] + "\" (ready, never, fail or skip)";
            return false;
        }
        video->set(placementNamed(w[1]), *fill);
        return true;
    }
    // ads-show
    if (w.size() != 2) {
        error = "expected \"ads-show interstitial|once|rewarded\"";
        return false;
    }
    if (w[1] == "interstitial") {
        economy::FullBanner::showInterstitial();
    } else if (w[1] == "once") {
        economy::FullBanner::showInterstitialOneTime();
    } else if (w[1] == "rewarded") {
        rewardVideo(app).showRewardedVideo();
    } else {
        error = "unknown request \"" + w[1] + "\" (interstitial, once or rewarded)";
        return false;
    }
    // True means the request was made, not that an advert was shown; the ads command tells that.
    return true;
}

}  // namespace tools
