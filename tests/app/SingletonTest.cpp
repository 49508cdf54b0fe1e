/*
 * Checks how Singleton finds, keeps, creates and replaces the one component of its type on a
 * screen. Each test builds a screen with show(), asks mInstance for the Speaker, and then looks at
 * its node, its address or the number of speakers left.
 */
#include "app/Singleton.h"

#include "app/Logs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessPlatform.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"

namespace app {
namespace {

using engine::Node;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Speaker is the singleton under test; Other is an ordinary component, used to hand setInstance a
// foreign type.
class Speaker : public Singleton<Speaker> {};
class Other : public engine::ComponentOf<Other> {};

class SingletonTest : public ::testing::Test, protected engine::HeadlessPlatform {
  protected:
    // The screen is loaded at once, so its nodes exist when this returns. A second call in the
    // same test leaves the earlier screen.
    void show(std::function<void(Node& root)> build) {
        tree->registerScreen("Test", [build](engine::SceneTree&, Node& root) { build(root); });
        tree->loadScreenNow("Test");
    }
    // Adds up components rather than nodes, so two speakers on one node would count as two.
    int countSpeakers() const {
        int n = 0;
        tree->forEachInDrawOrder(
            [&](Node& node) { n += static_cast<int>(node.getComponents<Speaker>().size()); },
            false);
        return n;
    }

    // The flag is static and one test switches it off; restoring it here works even when that test
    // fails.
    void TearDown() override { Logs::isDebug = true; }

    std::unique_ptr<engine::SceneTree> tree = std::make_unique<engine::SceneTree>(services());
};

TEST_F(SingletonTest, TheOnlyOneOnTheScreenIsFoundAndKept) {
    show([](Node& root) { root.createChild("Panel").addComponent<Speaker>(); });
    Speaker& first = Speaker::mInstance(*tree);
    EXPECT_EQ(first.node().name(), "Panel");
    // Comparing addresses shows that the second call returns the same object, not another with the
    // same name.
    EXPECT_EQ(&Speaker::mInstance(*tree), &first);
    EXPECT_EQ(countSpeakers(), 1);
}

TEST_F(SingletonTest, NoneOnTheScreenCreatesOneNamedAfterItsType) {
    show([](Node&) {});
    Speaker& made = Speaker::mInstance(*tree);
    EXPECT_EQ(made.node().name(), "Speaker");
    EXPECT_EQ(made.node().parent(), &tree->root());
    EXPECT_EQ(&Speaker::mInstance(*tree), &made);
    EXPECT_EQ(countSpeakers(), 1);
}

// Neither duplicate is preferred: A and B both go and a third speaker is made, which is why the
// count ends at 1.
TEST_F(SingletonTest, DuplicatesAreReportedRemovedAndReplacedByANewOne) {
    show([](Node& root) {
        root.createChild("A").addComponent<Speaker>();
        root.createChild("B").addComponent<Speaker>();
    });
    engine::DiagnosticsCapture cap;
    Speaker& made = Speaker::mInstance(*tree);
    // ElementsAre also fixes the number of lines: one report for the pair, not one for each
    // duplicate.
    EXPECT_THAT(cap.lines(), ElementsAre("<color=red>You have more than one Speaker in the scene. "
                                         "You only need 1, it's a singleton!</color>"));
    EXPECT_EQ(tree->root().find("A"), nullptr);
    EXPECT_EQ(tree->root().find("B"), nullptr);
    EXPECT_EQ(made.node().name(), "Speaker");
    EXPECT_EQ(countSpeakers(), 1);
}

TEST_F(SingletonTest, WithLoggingOffDuplicatesAreReplacedSilently) {
    // Only the report depends on this flag; the duplicates are still removed.
    Logs::isDebug = false;
    show([](Node& root) {
        root.createChild("A").addComponent<Speaker>();
        root.createChild("B").addComponent<Speaker>();
    });
    engine::DiagnosticsCapture cap;
    Speaker& made = Speaker::mInstance(*tree);
    EXPECT_THAT(cap.lines(), IsEmpty());
    EXPECT_EQ(tree->root().find("A"), nullptr);
    EXPECT_EQ(made.node().name(), "Speaker");
    EXPECT_EQ(countSpeakers(), 1);
}

TEST_F(SingletonTest, ARemovedInstanceIsReplacedOnTheNextScreen) {
    show([](Node& root) { root.createChild("Old").addComponent<Speaker>(); });
    // The result is not needed: the call makes the singleton remember Old's speaker before its
    // screen goes.
    Speaker::mInstance(*tree);
    show([](Node& root) { root.createChild("New").addComponent<Speaker>(); });
    EXPECT_EQ(Speaker::mInstance(*tree).node().name(), "New");
    // Removed within the frame: gone from the screen though not yet freed.
    tree->root().find("New")->destroy();
    // No other speaker is left on the screen, so a new one is created under the type's name.
    EXPECT_EQ(Speaker::mInstance(*tree).node().name(), "Speaker");
}

TEST_F(SingletonTest, SettingCachesOnlyItsOwnType) {
    show([](Node& root) {
        root.createChild("A").addComponent<Speaker>();
        Node& b = root.createChild("B");
        b.addComponent<Speaker>();
        b.addComponent<Other>();
    });
    // Other shares node B with a Speaker, yet passing it does not select that Speaker.
    Speaker::setInstance(tree->root().find("B")->getComponent<Other>());
    {
        engine::DiagnosticsCapture cap;
        Speaker::mInstance(*tree);  // nothing cached: the duplicates are found
        EXPECT_EQ(cap.lines().size(), 1u);
    }

    show([](Node& root) {
        root.createChild("A").addComponent<Speaker>();
        root.createChild("B").addComponent<Speaker>();
    });
    Speaker* b = tree->root().find("B")->getComponent<Speaker>();
    // With B's speaker cached, the lookup returns it although A holds another, so neither is
    // removed as a duplicate.
    Speaker::setInstance(b);
    EXPECT_EQ(&Speaker::mInstance(*tree), b);
}

}  // namespace
}  // namespace app
