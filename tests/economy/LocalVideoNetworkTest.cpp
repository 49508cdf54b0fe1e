// The local video network through the real try-out screen: readiness, the interstitial's close
// button, the rewarded video's countdown, skip and coins, and input held while one shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Logs.h"
#include "design/AdvertDesign.h"
#include "design/Screens.h"
#include "economy/CoinsHelper.h"
#include "economy/FullBanner.h"
#include "economy/RewardVideo.h"
#include "engine/SceneTree.h"
#include "engine/ads/LocalVideoNetwork.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using engine::AdResult;
using engine::LocalVideoNetwork;
using engine::Node;

// Turns each report into one line of text, so that a test can compare both the content and the
// order of what the network said.
class Recorder : public engine::VideoAdListener {
  public:
    std::vector<std::string> events;
    void onAdReady(const std::string& p) override { events.push_back("ready " + p); }
    void onAdStart(const std::string& p) override { events.push_back("start " + p); }
    void onAdFinish(const std::string& p, AdResult r) override {
        events.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
    }
};

// The members depend on their order: the tree is built from services that refer to the video
// network, so the network is constructed before the tree and destroyed after it. Each test starts
// on the try-out screen with 0.1 seconds already run.
class LocalVideoNetworkTest : public ::testing::Test {
  protected:
    static LocalVideoNetwork::Timings timings() {
        LocalVideoNetwork::Timings t;
        // The waits in the tests are set against these values: run(2.1) passes the two seconds to
        // readiness, and 2.9 and 3.1 seconds lie on either side of the close delay.
        t.readyAfter = 2;
        t.play.closeAfter = 3;
        t.play.rewardedLength = 15;
        return t;
    }

    engine::HeadlessPlatform platform;
    LocalVideoNetwork video{design::buildAdvert, timings()};
    engine::SceneTree tree{platform.services().with(video)};

    void SetUp() override {
        video.attach(tree);
        design::registerScreens(tree);
        tree.loadScreenNow("AdsDemo");
        run(0.1);
    }
    void TearDown() override { app::Logs::isDebug = true; }

    void run(double seconds) {
        // Adding a half before the cast rounds to the nearest frame, so 0.1 seconds gives 6 frames
        // even if the product falls just below 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) tree.runFrame(1.0 / 60);
    }
    Node* fullScreen() const { return tree.findPath("VideoNetwork/AdFullScreen"); }
    // Null when no advertisement is up, when it has no such child, or when the child is hidden, so
    // a null result means the player cannot press it now.
    engine::ui::Button* button(const char* name) const {
        Node* n = fullScreen() ? fullScreen()->find(name) : nullptr;
        return n && n->activeInHierarchy() ? n->getComponent<engine::ui::Button>() : nullptr;
    }
    // Call it only while an advertisement is up, since the node is used unchecked.
    std::string countdown() const {
        return fullScreen()->find("Countdown")->getComponent<engine::ui::Text>()->text();
    }
    int coins() const { return economy::CoinsHelper::getCoins(*platform.prefs); }
    economy::RewardVideo& reward() {
        return *tree.root().getComponentInChildren<economy::RewardVideo>();
    }
};

TEST_F(LocalVideoNetworkTest, PlacementsAreReadyAWhileAfterTheNetworkStarts) {
    Recorder r;
    video.addListener(r);
    EXPECT_FALSE(video.isReady("rewardedVideo"));
    // With the 0.1 seconds of SetUp this makes 2.2, past the two seconds. The recorder was added
    // at 0.1, early enough to hear the one report.
    run(2.1);
    EXPECT_TRUE(video.isReady("rewardedVideo"));
    EXPECT_TRUE(video.isReady());
    EXPECT_FALSE(video.isReady("someOtherPlacement"));
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "ready rewardedVideo"), 1);
    // Reports come in a later frame, never inside the call that caused them.
    r.events.clear();
    video.show("rewardedVideo");
    EXPECT_TRUE(r.events.empty());
    tree.runFrame(1.0 / 60);
    EXPECT_EQ(r.events, std::vector<std::string>{"start rewardedVideo"});
    // The recorder is a local and dies before the network does, so it has to leave the listeners
    // first.
    video.removeListener(r);
}

TEST_F(LocalVideoNetworkTest, TheInterstitialCanBeClosedAfterThreeSeconds) {
    run(2.1);
    economy::FullBanner::showInterstitial();
    ASSERT_NE(fullScreen(), nullptr);
    EXPECT_EQ(button("ButtonClose"), nullptr);
    EXPECT_EQ(countdown(), "3");
    run(2.9);
    EXPECT_EQ(button("ButtonClose"), nullptr) << "closable before three seconds";
    // 2.9 and 0.2 make 3.1 seconds, just past the delay of three.
    run(0.2);
    ASSERT_NE(button("ButtonClose"), nullptr);
    button("ButtonClose")->click();
    run(0.1);
    EXPECT_EQ(fullScreen(), nullptr);
    // Ready again a while after it closed.
    EXPECT_FALSE(video.isReady());
    run(2.1);
    EXPECT_TRUE(video.isReady());
}

TEST_F(LocalVideoNetworkTest, ARewardedVideoWatchedToTheEndPaysTenCoinsOnce) {
    run(2.1);
    const int before = coins();
    reward().showRewardedVideo();
    ASSERT_NE(fullScreen(), nullptr);
    EXPECT_EQ(countdown(), "15");
    // Ten of the fifteen seconds are gone, so the countdown shows 5 and nothing is paid yet.
    run(10);
    EXPECT_EQ(countdown(), "5");
    EXPECT_EQ(coins(), before);
    run(5.2);
    EXPECT_EQ(fullScreen(), nullptr);
    EXPECT_EQ(coins(), before + 10);
    EXPECT_NE(tree.findByTag("Toast"), nullptr);
    // Longer than a whole video, to show that no second payment follows.
    run(20);
    EXPECT_EQ(coins(), before + 10);
}

TEST_F(LocalVideoNetworkTest, ASkippedRewardedVideoPaysNothing) {
    run(2.1);
    const int before = coins();
    reward().showRewardedVideo();
    run(5);
    tree.input().backKey();  // a rewarded video is left only by its skip button
    run(0.1);
    ASSERT_NE(button("ButtonSkip"), nullptr);
    button("ButtonSkip")->click();
    // With the 5 seconds before, this runs past the full fifteen, so a payment still tied to the
    // video's natural end would show up here.
    run(16);
    EXPECT_EQ(fullScreen(), nullptr);
    EXPECT_EQ(coins(), before);
}

TEST_F(LocalVideoNetworkTest, AnInterstitialAskedBeforeAScreenChangeStaysUpAndTakesEveryPress) {
    run(2.1);
    economy::FullBanner::showInterstitial();
    // The change takes effect in a later frame, so the advertisement is already up when the screen
    // under it is replaced.
    tree.loadScreen("GameSceneZorarured");
    run(0.5);
    ASSERT_EQ(tree.activeScreen(), "GameSceneZorarured");
    ASSERT_NE(fullScreen(), nullptr);
    for (engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{9.3f, 13}, engine::Vec2{-11, -19.9f},
                            engine::Vec2{0, -18.5f}}) {
        // Whatever lies at the point on the new screen, the topmost hit has to belong to the
        // advertisement.
        Node* hit = tree.hitTest(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->isDescendantOf(*fullScreen())) << hit->name();
    }
}

TEST_F(LocalVideoNetworkTest, TheBackKeyGoesToTheAdvertisementNotTheScreenUnder) {
    tree.loadScreen("GameSceneZorarured");
    run(2.1);
    economy::FullBanner::showInterstitial();
    ASSERT_NE(fullScreen(), nullptr);
    tree.input().backKey();
    run(0.1);
    EXPECT_EQ(tree.activeScreen(), "GameSceneZorarured");
    EXPECT_NE(fullScreen(), nullptr) << "not closable yet";
    // With the 0.1 above this is 3.1 seconds since the advertisement opened, so the same key that
    // was ignored before now closes it.
    run(3);
    tree.input().backKey();
    run(0.1);
    EXPECT_EQ(fullScreen(), nullptr);
    EXPECT_EQ(tree.activeScreen(), "GameSceneZorarured");
    // With no advertisement up the key reaches the table again, which leaves for the menu.
    tree.input().backKey();
    run(0.1);
    EXPECT_EQ(tree.activeScreen(), "MainSceneZorarured");
}

}  // namespace
