/*
 * Runs the shell's ways of leaving a screen, and the slide-in of a panel, on a small screen that
 * each test builds for itself. Input is sent to the tree and the outcome is read from the name of
 * the active screen or from the fake device's quit request. The build function has to set a
 * component's fields before the first step, because the component acts on them from then on. After
 * input two steps pass before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "shell/Appear.h"
#include "shell/BackButton.h"
#include "shell/ButtonPressEventTrigger.h"
#include "tests/engine/TreeFixture.h"

namespace shell {
namespace {

using engine::Node;
using engine::SceneTree;

// Screens "Here", "MainSceneZorarured" and "Shop"; the test builds "Here".
class ShellNavigation : public engine::test::TreeFixture {
  protected:
    void SetUp() override {
        // The destinations hold a single marker, since the tests compare only the active screen's
        // name.
        for (const char* name : {"MainSceneZorarured", "Shop", "Elsewhere"})
            tree.registerScreen(name, [](SceneTree&, Node& root) { root.createChild("Marker"); });
    }
    void here(const std::function<void(Node&)>& build) {
        loadNow("Here", [build](SceneTree&, Node& root) { build(root); });
        step();
    }
    void backKey() {
        tree.input().backKey();
        step(2);
    }
};

TEST_F(ShellNavigation, TheBackKeyLoadsItsSceneOrTheMainMenuByDefault) {
    const struct {
        const char* scene;  // null: left as the default
        const char* expected;
    } cases[] = {{nullptr, "MainSceneZorarured"}, {"Elsewhere", "Elsewhere"}};
    // Each case loads "Here" again, so the second does not start on the screen where the first one
    // ended.
    for (const auto& c : cases) {
        here([&c](Node& root) {
            auto& b = root.createChild("Back").addComponent<BackButton>();
            if (c.scene) b.scene = c.scene;
        });
        backKey();
        EXPECT_EQ(tree.activeScreen(), c.expected);
        EXPECT_FALSE(device.quitRequested());
    }
}

TEST_F(ShellNavigation, OnTheMainMenuTheBackKeyLeavesTheApp) {
    // The scene field keeps its default here, yet "Here" stays active: quitting takes the place of
    // loading a scene and does not come on top of it.
    here([](Node& root) {
        root.createChild("Back").addComponent<BackButton>().isQuitOnBack = true;
    });
    backKey();
    EXPECT_TRUE(device.quitRequested());
    EXPECT_EQ(tree.activeScreen(), "Here");
}

TEST_F(ShellNavigation, TheOnScreenBackButtonDoesWhatTheBackKeyDoes) {
    here([this](Node& root) {
        Node& button = box("ButtonBack", {0, 0}, {2, 2}, &root);
        auto& b = root.createChild("Back").addComponent<BackButton>();
        b.scene = "Elsewhere";
        // The button is assigned after the component was added, so BackButton cannot hook up its
        // click while it is being added.
        b.ButtonBack = &button.addComponent<engine::ui::Button>();
    });
    tap({0, 0});
    step(2);
    EXPECT_EQ(tree.activeScreen(), "Elsewhere");
}

// The store button reacts to the pointer's release over it, even after the pointer wandered,
// and not at all when greyed out or released elsewhere.
TEST_F(ShellNavigation, TheStoreButtonOpensOnReleaseOverIt) {
    // The button is 2 units wide and high, so a release at (0.4, 0) still falls on it and one at
    // (8, 8) does not.
    const struct {
        const char* name;
        engine::Vec2 releaseAt;
        bool wander, interactable;
        const char* expected;
    } cases[] = {
        {"Tap", {0, 0}, false, true, "Shop"},
        {"WanderedAndCameBack", {0.4f, 0}, true, true, "Shop"},
        {"ReleasedElsewhere", {8, 8}, true, true, "Here"},
        {"GreyedOut", {0, 0}, false, false, "Here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        here([this, &c](Node& root) {
            Node& n = box("ButtonShop", {0, 0}, {2, 2}, &root);
            n.addComponent<engine::ui::Button>().setInteractable(c.interactable);
            n.addComponent<ButtonPressEventTrigger>();
        });
        if (c.wander)
            drag({0, 0}, c.releaseAt);  // out past the drag threshold and back
        else
            tap(c.releaseAt);
        step(2);
        EXPECT_EQ(tree.activeScreen(), c.expected);
    }
}

TEST_F(ShellNavigation, AppearSlidesHomeAfterItsDelayWithoutPassingIt) {
    Appear* appear = nullptr;
    // The distance is an offset from the place the design gave the node: home is x = 2, so the
    // slide starts at 2 - 20 = -18.
    here([&appear](Node& root) {
        Node& n = root.createChild("Panel");
        n.setLocalPosition({2, 3, 0});
        appear = &n.addComponent<Appear>();
        appear->distance = {-20, 0, 0};
        appear->delay = 0.5f;
    });
    Node& n = appear->node();
    EXPECT_FLOAT_EQ(n.localPosition().x, -18);
    step(25);  // under the delay
    EXPECT_FLOAT_EQ(n.localPosition().x, -18);
    // Position alone could not tell a panel still waiting from one that is about to move, so the
    // flag is checked too.
    EXPECT_FALSE(appear->move);
    float last = n.localPosition().x;
    // Checking every step catches an overshoot or a step backwards that lasts a single frame,
    // which a look at the final place would miss.
    for (int i = 0; i < 360; ++i) {
        step();
        const float x = n.localPosition().x;
        EXPECT_GE(x, last);
        EXPECT_LE(x, 2.0f);
        last = x;
    }
    EXPECT_FLOAT_EQ(n.localPosition().x, 2);
    EXPECT_FLOAT_EQ(n.localPosition().y, 3);
    EXPECT_FALSE(tree.busy());  // at rest it costs nothing
    // Shown again, it slides at once: the delay only counts the first time.
    n.setActive(false);
    // Reactivating puts the panel back at its offset before any step has run. The five steps that
    // follow are far fewer than the 25 it stood still for at first, so movement within them shows
    // that the delay was not waited out again.
    n.setActive(true);
    EXPECT_FLOAT_EQ(n.localPosition().x, -18);
    step(5);
    EXPECT_GT(n.localPosition().x, -18);
}

}  // namespace
}  // namespace shell
