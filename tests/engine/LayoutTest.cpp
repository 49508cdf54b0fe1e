// The world area turning with the window: the layout a screen is built in, the re-layout of a
// screen that stays up when the window turns, and the device's orientations.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/WindowSize.h"
#include "engine/ads/AdStage.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

// The width of 40 units fills 1600 pixels at 40 pixels each, and 900 / 40 = 22.5 units fit the
// height.
TEST(Camera, LandscapeWorldFillsAWideScreenEdgeToEdge) {
    Camera cam;
    cam.setScreenSize(1600, 900);
    cam.setLayout(Layout::Landscape);
    EXPECT_EQ(cam.worldSize(), (Vec2{40, 22.5f}));
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 40);
    // World y grows upwards and screen y downwards with the world's origin in the middle, so the
    // top left pixel is at (-20, 11.25).
    EXPECT_EQ(cam.worldToScreen(Vec3{-20, 11.25f, 0}), (Vec2{0, 0}));
    EXPECT_EQ(cam.worldToScreen(Vec3{20, -11.25f, 0}), (Vec2{1600, 900}));
    EXPECT_EQ(cam.screenToWorld({800, 450}), (Vec2{0, 0}));
    // The portrait world in the same window is letterboxed: a unit is far smaller.
    cam.setLayout(Layout::Portrait);
    // Now the height of 40 units is the limit: 900 / 40 = 22.5 pixels each. The 22.5 units of
    // width take 506.25 pixels, leaving a margin of 546.875 on either side.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 900 / 40.0f);
    EXPECT_FLOAT_EQ(cam.viewport().x, (1600 - 22.5f * 900 / 40) / 2);
}

// A window resized from `from` to `to` while a screen is up.
struct TurnCase {
    const char* name;
    bool bothLayouts;  // the screen was registered with a re-layout
    WindowSize from, to;
    // The layout the builder must find, and the one in force after the resize.
    Layout built, after;
    int relayouts;
    // What the device reports for the screen on show and for the window itself. They differ when
    // an upright screen is shown in a wide window.
    Orientation screen, device;
};
// GoogleTest finds this by its name and uses it to print the parameter, which would otherwise
// appear as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTurn : public TreeFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(LayoutTurn, FollowsTheWindowAcrossTheSquare) {
    const TurnCase& c = GetParam();
    std::vector<Layout> builtIn, relaidIn;
    auto build = [&](SceneTree& t, Node& root) {
        // Records the layout while building, which shows that the camera has its layout before the
        // screen's builder runs.
        builtIn.push_back(t.camera().layout());
        root.createChild("Thing");
    };
    auto relay = [&](SceneTree& t, Node& root) {
        relaidIn.push_back(t.camera().layout());
        // The node made by the builder must still be there, as the re-layout works on the living
        // screen.
        EXPECT_NE(root.find("Thing"), nullptr) << "re-laid, not rebuilt";
    };
    if (c.bothLayouts)
        tree.registerScreen("S", build, relay);
    else
        tree.registerScreen("S", build);
    // The first size is set before loading because the screen's layout is chosen from the window
    // as it is then.
    tree.setScreenSize(c.from.width, c.from.height);
    tree.loadScreenNow("S");
    step();
    tree.setScreenSize(c.to.width, c.to.height);
    step();

    // One entry also proves that the resize did not run the builder a second time.
    ASSERT_EQ(builtIn, std::vector<Layout>{c.built});
    // Expects as many copies of the final layout as there are turns; with 0 the vector is empty,
    // so no call may have happened.
    EXPECT_EQ(relaidIn, std::vector<Layout>(static_cast<std::size_t>(c.relayouts), c.after));
    EXPECT_EQ(tree.camera().layout(), c.after);
    // The root must take on the new world size too, as the contents are placed within it.
    EXPECT_EQ(tree.root().size(), tree.camera().worldSize());
    EXPECT_EQ(device.screenOrientation(), c.screen);
    EXPECT_EQ(device.deviceOrientation(), c.device);
}

// The wide and wider windows have different shapes but are both landscape, so going from one to
// the other is a resize without a turn.
constexpr WindowSize kTall{900, 1600}, kWide{1600, 900}, kWider{1900, 900}, kSquare{1000, 1000};

// Crossing the square costs a screen with both layouts exactly one re-layout. A screen with only a
// builder stays portrait in any window, while the device orientation still follows the window.
INSTANTIATE_TEST_SUITE_P(
    Engine, LayoutTurn,
    ::testing::Values(
        TurnCase{"TallToWide", true, kTall, kWide, Layout::Portrait, Layout::Landscape, 1,
                 Orientation::LandscapeLeft, Orientation::LandscapeLeft},
        TurnCase{"WideToTall", true, kWide, kTall, Layout::Landscape, Layout::Portrait, 1,
                 Orientation::Portrait, Orientation::Portrait},
        TurnCase{"WideToWider", true, kWide, kWider, Layout::Landscape, Layout::Landscape, 0,
                 Orientation::LandscapeLeft, Orientation::LandscapeLeft},
        // A square window is not wider than tall.
        TurnCase{"WideToSquare", true, kWide, kSquare, Layout::Landscape, Layout::Portrait, 1,
                 Orientation::Portrait, Orientation::Portrait},
        // One design only: letterboxed upright, as a phone app locked in portrait.
        TurnCase{"PortraitOnlyInAWideWindow", false, kTall, kWide, Layout::Portrait,
                 Layout::Portrait, 0, Orientation::Portrait, Orientation::LandscapeLeft},
        TurnCase{"PortraitOnlyLoadedWide", false, kWide, kWider, Layout::Portrait, Layout::Portrait,
                 0, Orientation::Portrait, Orientation::LandscapeLeft}),
    [](const auto& info) { return std::string(info.param.name); });

using LayoutLoad = TreeFixture;

TEST_F(LayoutLoad, AScreenLoadedAfterALandscapeOneGetsItsOwnLayout) {
    // The second function, the re-layout, is what tells the tree that this screen also has a
    // landscape design.
    tree.registerScreen(
        "Both", [](SceneTree&, Node&) {}, [](SceneTree&, Node&) {});
    // Starts with the wrong value, so the check fails both if the builder never runs and if it
    // runs before the camera has turned back.
    Layout seen = Layout::Landscape;
    tree.registerScreen("Upright", [&](SceneTree& t, Node&) { seen = t.camera().layout(); });
    tree.setScreenSize(1600, 900);
    tree.loadScreenNow("Both");
    ASSERT_EQ(tree.camera().layout(), Layout::Landscape);
    tree.loadScreen("Upright");
    step();
    EXPECT_EQ(seen, Layout::Portrait);
    EXPECT_EQ(tree.camera().worldSize(), Camera::kWorldSize);
    EXPECT_EQ(device.screenOrientation(), Orientation::Portrait);
}

// Counts its turns; kept across screens like a banner.
class TurnCounter : public ComponentOf<TurnCounter> {
  public:
    int turns = 0;

  protected:
    // Called by the engine on a component when the layout has turned.
    void turned() override { ++turns; }
};

// Loading the first screen and widening an already wide window must add nothing, so the count is 1
// after two resizes. Loading the upright screen then turns the world without any change of the
// window, and that counts as well.
TEST_F(LayoutLoad, WhatOutlivesScreensIsToldOfEveryTurnAndOnlyThen) {
    tree.registerScreen(
        "Both", [](SceneTree&, Node&) {}, [](SceneTree&, Node&) {});
    tree.registerScreen("Upright", [](SceneTree&, Node&) {});
    // Put under the persistent root, so the counter survives the change of screen.
    Node& kept = tree.persistentRoot().createChild("Kept");
    auto& counter = kept.addComponent<TurnCounter>();
    tree.loadScreenNow("Both");
    tree.setScreenSize(1600, 900);  // turns
    tree.setScreenSize(1900, 900);  // wider, no turn
    EXPECT_EQ(counter.turns, 1);
    tree.loadScreen("Upright");  // back to portrait by loading
    step();
    EXPECT_EQ(counter.turns, 2);
    tree.setScreenSize(900, 1600);  // the upright screen does not turn
    EXPECT_EQ(counter.turns, 2);
}

TEST_F(LayoutLoad, AnAdvertisementStageFitsTheWorldItShowsIn) {
    // Stands in for the advertisements: a banner of 20 by 3 units, and a full one as large as the
    // portrait world.
    AdStage stage("Stage", [](Node& parent, AdFormat format, int) -> Node& {
        Node& n = parent.createChild(format == AdFormat::Banner ? "Banner" : "Full");
        n.setSize(format == AdFormat::Banner ? Vec2{20, 3} : Camera::kWorldSize);
        return n;
    });
    tree.registerScreen(
        "Both", [](SceneTree&, Node&) {}, [](SceneTree&, Node&) {});
    tree.loadScreenNow("Both");
    stage.attach(tree);
    ASSERT_TRUE(stage.showBanner(BannerPlace::BottomCenter));
    // Half the world less half the banner puts its edge on the foot: (40 - 3) / 2 = 18.5 below the
    // middle. In the landscape world it is (22.5 - 3) / 2 = 9.75.
    EXPECT_FLOAT_EQ(tree.findByName("Banner")->position().y, -(40 - 3) / 2.0f);
    tree.setScreenSize(1600, 900);
    EXPECT_FLOAT_EQ(tree.findByName("Banner")->position().y, -(22.5f - 3) / 2)
        << "still at the foot";
    ASSERT_TRUE(stage.showFullScreen(AdFormat::Interstitial, {}, nullptr));
    const Rect full = tree.findByName("Full")->worldRect();
    // The advertisement is 40 units high and the world now 22.5, so it is scaled by 0.5625 to fit.
    EXPECT_FLOAT_EQ(full.h, 22.5f) << "an upright advertisement shown whole, smaller";
}

}  // namespace
}  // namespace engine::test
