// Banners, paced interstitials and rewarded videos over the scripted networks of a headless run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "app/Logs.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/CoinsHelper.h"
#include "economy/FullBanner.h"
#include "economy/RewardVideo.h"
#include "engine/Diagnostics.h"
#include "engine/ads/ScriptedBannerNetwork.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "games/klondike/CanvasGame.h"
#include "tools/AppContext.h"

namespace {

using engine::PlatformKind;
using Fill = engine::ScriptedVideoNetwork::Fill;
using economy::FullBanner;
using ::testing::Contains;
using ::testing::HasSubstr;

// A screen with a banner, the interstitials and a rewarded video, and no start-up component,
// so the test sets the logging switch itself.
void buildAdsScreen(engine::SceneTree&, engine::Node& root) {
    engine::Node& screen = design::placed(root, "Screen", {0, 0, 0}, {22.5f, 40});
    screen.addComponent<economy::AdmobSmall>();
    screen.addComponent<economy::RewardVideo>();
    // Its node survives screen changes, so it is a node of its own.
    design::placed(screen, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();
}

void buildPlainScreen(engine::SceneTree&, engine::Node& root) {
    design::placed(root, "Plain", {0, 0, 0}, {22.5f, 40});
}

// Both advertising networks are scripted: a test sets what a placement will answer, loads a
// screen, lets simulated frames pass and reads what the networks recorded.
class AdvertisingTest : public ::testing::Test {
  protected:
    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(
        7, nullptr, std::chrono::sys_days{std::chrono::December / 24 / 2026});

    AdvertisingTest() {
        // The switch is a static that outlives the program. A screen loaded with it on loses its
        // banner, so the tests that want log lines turn it on after load().
        app::Logs::isDebug = false;
        app->tree().registerScreen("Ads", buildAdsScreen);
        app->tree().registerScreen("Plain", buildPlainScreen);
    }
    ~AdvertisingTest() override {
        // The program goes first, while the switch still has the value the test ran with; then the
        // switch returns to true for the next test in the process.
        app.reset();
        app::Logs::isDebug = true;
    }

    engine::ScriptedVideoNetwork& video() {
        return dynamic_cast<engine::ScriptedVideoNetwork&>(app->videoAds());
    }
    engine::ScriptedBannerNetwork& banners() { return *app->bannerAds(); }
    // Changes screen at once, then runs 6 frames (0.1 * 60) so the new components can start and
    // the networks can answer before the test looks.
    void load(const std::string& screen = "Ads") {
        app->tree().loadScreenNow(screen);
        run(0.1);
    }
    // Rounds to whole frames of 1/60 s: 0.6 gives 36 and 119 gives 7140. Truncating could lose a
    // frame when the product falls just under a whole number.
    void run(double seconds) {
        for (long i = 0; i < std::lround(seconds * 60); ++i) app->tree().runFrame(1.0 / 60);
    }
    int interstitials() { return banners().record().interstitialsShown + video().shown("video"); }
    int coins() { return economy::CoinsHelper::getCoins(app->prefs()); }
    economy::RewardVideo& reward() {
        return *app->tree().root().getComponentInChildren<economy::RewardVideo>();
    }
};

// The interval after an interstitial: which network showed it, and how long after.
struct Pacing {
    const char* name;
    bool bannerNetwork;
    double after;
    bool showsAgain;
};
void PrintTo(const Pacing& p, std::ostream* os) {
    *os << p.name;
}

class InterstitialPacing : public AdvertisingTest, public ::testing::WithParamInterface<Pacing> {};

TEST_P(InterstitialPacing, TheNextOneWaitsForTheNetworksInterval) {
    const Pacing& p = GetParam();
    // The banner network serves interstitials on a phone; on the desktop only the video one.
    if (p.bannerNetwork) app->device().setPlatform(PlatformKind::Android);
    // Ready in the phone rows too, so the check below also proves that the banner network goes
    // first when both could serve.
    video().set("video", Fill::Ready);
    load();
    FullBanner::showInterstitial();
    ASSERT_EQ(interstitials(), 1) << "the first of a run shows";
    EXPECT_EQ(p.bannerNetwork ? banners().record().interstitialsShown : video().shown("video"), 1);
    run(p.after);
    FullBanner::showInterstitial();
    EXPECT_EQ(interstitials(), p.showsAgain ? 2 : 1);
}

// The pairs close in on each interval from both sides: 80 s for the banner network, as 79 refuses
// and 81 shows, and 120 s for the video network.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialPacing,
                         ::testing::Values(Pacing{"BannerNetwork79s", true, 79, false},
                                           Pacing{"BannerNetwork81s", true, 81, true},
                                           Pacing{"VideoNetwork119s", false, 119, false},
                                           Pacing{"VideoNetwork121s", false, 121, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingTest, WithNothingReadyARequestShowsNothingAndTheNextMayShowOne) {
    load();
    // A request that shows nothing must not start the interval: the second one comes 1 s later and
    // would be refused if the first had counted.
    FullBanner::showInterstitial();
    EXPECT_EQ(interstitials(), 0);
    video().set("video", Fill::Ready);
    run(1);
    FullBanner::showInterstitial();
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(AdvertisingTest, OnceARunShowsOnlyWhenNoneHasShownAndMovesTheInterval) {
    video().set("video", Fill::Ready);
    load();
    FullBanner::showInterstitialOneTime();
    EXPECT_EQ(interstitials(), 1);
    // It ignores the interval but moves it on.
    FullBanner::showInterstitial();
    EXPECT_EQ(interstitials(), 1);
    // An hour is past either interval, so what stops the one-time request is that an interstitial
    // has already shown; the plain request at the same moment goes through.
    run(3600);
    FullBanner::showInterstitialOneTime();
    EXPECT_EQ(interstitials(), 1);
    FullBanner::showInterstitial();
    EXPECT_EQ(interstitials(), 2);
}

TEST_F(AdvertisingTest, TheIntervalTestIsLogged) {
    video().set("video", Fill::Ready);
    load();
    FullBanner::showInterstitial();
    run(30);
    // Switched on after load() so the capture holds this one request's line. At 30 s of the video
    // network's 120 the request is refused and the logged figure is still negative.
    app::Logs::isDebug = true;
    engine::DiagnosticsCapture cap;
    FullBanner::showInterstitial();
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_THAT(cap.lines()[0], HasSubstr("Sha de mostrar anunci: False tempspassat: -"));
}

TEST_F(AdvertisingTest, TheFirstFullBannerSurvivesAndLaterOnesRemoveThemselves) {
    load();
    FullBanner* first = FullBanner::instance;
    ASSERT_NE(first, nullptr);
    // Compares the addresses of the two names, which are equal when both belong to one node;
    // comparing the text would also accept another node of the same name.
    EXPECT_EQ(&first->node().parent()->name(), &app->tree().persistentRoot().name());
    load("GameSceneZorarured");
    EXPECT_EQ(FullBanner::instance, first);
    EXPECT_EQ(app->tree().findPath("CanvasGame/FullBanner"), nullptr);
}

TEST_F(AdvertisingTest, TheDebugSwitchRemovesTheBannerButNotInterstitials) {
    video().set("smallBanner", Fill::Ready);
    video().set("video", Fill::Ready);
    app::Logs::isDebug = true;
    engine::DiagnosticsCapture quiet;
    load();
    run(2);
    EXPECT_FALSE(video().bannerShown());
    FullBanner::showInterstitial();
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(AdvertisingTest, TheFallbackBannerShowsOnceItsPlacementIsReady) {
    load();
    run(2);
    EXPECT_FALSE(video().bannerShown());
    video().set("smallBanner", Fill::Ready);
    run(0.6);  // polled every half second
    EXPECT_TRUE(video().bannerShown());
    // It stays on a screen without a banner component.
    load("Plain");
    EXPECT_TRUE(video().bannerShown());
}

TEST_F(AdvertisingTest, ABannerNetworkBannerHidesTheFallbackAndAClosedOneIsRequestedAgain) {
    app->device().setPlatform(PlatformKind::Android);
    video().set("smallBanner", Fill::Ready);
    load();
    // The fallback placement is ready as well, so its hidden banner below means that the banner
    // network's takes precedence, not that the video network had nothing.
    ASSERT_EQ(banners().record().bannerUnits.size(), 1u);
    EXPECT_TRUE(banners().bannerShowing());
    EXPECT_FALSE(video().bannerShown());
    EXPECT_EQ(banners().record().bannerPositions[0], engine::AdPosition::Bottom);
    EXPECT_EQ(banners().record().bannerSizes[0].kind, engine::BannerSize::Kind::Smart);
    // The next screen keeps the loaded banner.
    load();
    EXPECT_EQ(banners().record().bannerUnits.size(), 1u);
    // A closed banner is replaced within 6 frames: the requested units go from 1 to 2 while
    // bannersLive stays at 1, so the closed one is not kept beside the new.
    banners().closeBanner();
    run(0.1);
    EXPECT_EQ(banners().record().bannerUnits.size(), 2u);
    EXPECT_TRUE(banners().bannerShowing());
    EXPECT_EQ(banners().record().bannersLive, 1);
}

TEST_F(AdvertisingTest, ABannerThatFailsToLoadFallsBackToTheVideoNetwork) {
    app->device().setPlatform(PlatformKind::Android);
    // Set before load(), so the first request already fails; 0.6 s then leaves time for a
    // half-second poll to find the fallback ready.
    banners().fill.banners = false;
    video().set("smallBanner", Fill::Ready);
    load();
    run(0.6);
    EXPECT_FALSE(banners().bannerShowing());
    EXPECT_TRUE(video().bannerShown());
}

// What a rewarded video pays, by how it ends.
struct Reward {
    const char* name;
    Fill fill;
    int coins;
    // Text expected in some log line; an empty string means the log is not checked.
    const char* logLine;
};
void PrintTo(const Reward& r, std::ostream* os) {
    *os << r.name;
}

class RewardedVideo : public AdvertisingTest, public ::testing::WithParamInterface<Reward> {};

TEST_P(RewardedVideo, PaysTenCoinsOnlyWhenWatchedToTheEnd) {
    const Reward& r = GetParam();
    video().set("rewardedVideo", r.fill);
    load();
    const int before = coins();
    app::Logs::isDebug = true;
    engine::DiagnosticsCapture cap;
    reward().showRewardedVideo();
    run(0.1);
    EXPECT_EQ(coins(), before + r.coins);
    if (*r.logLine) {
        EXPECT_THAT(cap.lines(), Contains(HasSubstr(r.logLine)));
    }
    EXPECT_EQ(app->tree().findByTag("Toast") != nullptr, r.coins > 0);
    run(5);
    EXPECT_EQ(coins(), before + r.coins) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedVideo,
                         ::testing::Values(Reward{"Finished", Fill::Ready, 10,
                                                  "The ad was successfully shown."},
                                           Reward{"Skipped", Fill::Skip, 0,
                                                  "The ad was skipped before reaching the end."},
                                           Reward{"Failed", Fill::Fail, 0,
                                                  "<color=red>The ad failed to be shown.</color>"},
                                           Reward{"NotReady", Fill::Never, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingTest, AnInterstitialEndingWhileTheRewardListensPaysNothing) {
    video().set("rewardedVideo", Fill::Ready);
    video().set("video", Fill::Ready);
    load();
    reward().showRewardedVideo();
    run(0.1);
    // Read after the rewarded video has paid its ten, so coins paid for the interstitial's end
    // would show as a difference.
    const int paid = coins();
    FullBanner::showInterstitial();
    run(0.1);
    EXPECT_EQ(coins(), paid);
}

TEST_F(AdvertisingTest, TheListenerLeavesWithItsComponent) {
    video().set("rewardedVideo", Fill::Ready);
    load();
    const int before = coins();
    // No frame runs between the request and the change of screen, so the video's report comes in
    // run() below, when the component that asked is already gone.
    reward().showRewardedVideo();
    // The screen goes before the video's report arrives.
    app->tree().loadScreenNow("Plain");
    run(0.1);
    EXPECT_EQ(coins(), before);
}

TEST_F(AdvertisingTest, NothingIsReadyBeforeABannerScreenStartsTheNetwork) {
    video().set("rewardedVideo", Fill::Ready);
    load("Plain");
    EXPECT_FALSE(video().isReady("rewardedVideo"));
    load();
    EXPECT_TRUE(reward().isRewardedReady());
}

// Strict comparisons, so rectangles that merely touch do not overlap: with x from 0 to 2 and from
// 2 to 4, the test 2 < 2 fails.
bool overlaps(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(AdvertisingTest, TheKlondikeBannerCoversNoPileNoCardAndNoButton) {
    video().set("smallBanner", Fill::Ready);
    load("GameSceneZorarured");
    run(5);  // the deal
    engine::Node* banner = app->tree().findPath("VideoNetwork/AdBanner");
    ASSERT_TRUE(banner && banner->activeInHierarchy());
    const engine::Rect b = banner->worldRect();
    auto* game = app->tree().root().getComponentInChildren<klondike::CanvasGame>();
    ASSERT_NE(game, nullptr);
    // A tableau pile reaches down as far as six face-down cards and a run from king to ace.
    for (engine::Node* pile : game->pilonsTauler) {
        engine::Rect reach = pile->worldRect();
        // Six face-down cards and a run of thirteen make 19 cards, with 18 steps between them.
        const float drop = 18 * game->separacioCartesPilo;
        // y is the lower edge, so lowering it and adding the same amount to h keeps the top in
        // place: y 10, h 3 and a drop of 6 give y 4, h 9, top still 13.
        reach.y -= drop;
        reach.h += drop;
        EXPECT_FALSE(overlaps(b, reach)) << pile->name();
    }
    app->tree().forEachInDrawOrder(
        [&](engine::Node& n) {
            // rfind with position 0 can match at the start of the name alone, so this is a prefix
            // test.
            if (n.name().rfind("Card", 0) == 0 || n.name().rfind("Pilo", 0) == 0) {
                EXPECT_FALSE(overlaps(b, n.worldRect())) << n.name();
            }
        },
        true);
    EXPECT_FALSE(overlaps(b, game->buttonAutocompletar->worldRect()));
}

}  // namespace
