// The drop-down panel's two forms, its close area and its entries, on a panel of its own.
#include "shell/ButtonDropdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"
#include "tests/engine/TreeFixture.h"

namespace shell {
namespace {

using engine::Node;
using engine::SceneTree;

class Dropdown : public engine::test::TreeFixture {
  protected:
    // A menu whose panel the design left at (-146, 300), with the named entries below
    // "VerticalLayout", a close area and, when asked, an about box.
    void build(bool moving, std::vector<std::string> entries, bool withAbout = false) {
        loadNow("Menu", [=, this](SceneTree&, Node& root) {
            Node& menu = root.createChild("Menu");
            Node& panel = menu.createChild("VerticalLayout");
            panel.setLocalPosition({-146, 300, 0});
            for (const auto& name : entries) {
                Node& b = panel.createChild(name);
                b.addComponent<engine::ui::Button>();
                b.createChild("Label").addComponent<engine::ui::Text>("", 1.0f);
            }
            Node& close = menu.createChild("CloseArea");
            close.setActive(false);
            if (withAbout) root.createChild("DialogAbout").createChild("Body").setActive(false);
            dropdown = &menu.addComponent<ButtonDropdown>();
            dropdown->panelDropdown = &panel;
            dropdown->isMoviment = moving;
            dropdown->closeArea = &close;
        });
        step();
    }
    Node& panel() const { return *dropdown->panelDropdown; }
    float panelY() const { return panel().localPosition().y; }
    bool closeAreaShown() const { return dropdown->closeArea->activeSelf(); }
    // Frames of one fixed step each, the panel's height after each.
    std::vector<float> glide(int steps) {
        std::vector<float> ys;
        for (int i = 0; i < steps; ++i) {
            tree.runFrame(0.02);
            ys.push_back(panelY());
        }
        return ys;
    }

    ButtonDropdown* dropdown = nullptr;
};

TEST_F(Dropdown, JumpingTwoTogglesGoDownAndBackUp) {
    build(false, {});
    EXPECT_EQ(panel().localPosition(), (engine::Vec3{-146, 55, 0}));
    EXPECT_TRUE(dropdown->isOpen);
    EXPECT_FALSE(closeAreaShown());
    dropdown->MovePanel();
    EXPECT_EQ(panel().localPosition(), (engine::Vec3{-146, -725, 0}));
    EXPECT_FALSE(dropdown->isOpen);
    EXPECT_TRUE(closeAreaShown());
    dropdown->MovePanel();
    EXPECT_EQ(panel().localPosition(), (engine::Vec3{-146, 55, 0}));
    EXPECT_TRUE(dropdown->isOpen);
    EXPECT_FALSE(closeAreaShown());
}

// The glide runs at most maximum speed times smoothing time, 50 units, per fixed step, and
// rests on its target.
TEST_F(Dropdown, GlidingAFirstToggleSnapsUpAndGlidesDownInStepsOfAbout50) {
    build(true, {});
    EXPECT_EQ(panelY(), 300) << "the design's place until the first toggle";
    dropdown->MovePanel();
    EXPECT_EQ(panelY(), 55);
    EXPECT_TRUE(closeAreaShown());
    std::vector<float> ys = glide(40);
    float last = 55;
    std::size_t arrived = 0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const float stepDown = last - ys[i];
        EXPECT_LE(stepDown, 50.001f) << "step " << i;
        EXPECT_GE(stepDown, 0) << "step " << i;
        // The first step only starts the glide; from then on full steps until the last 50.
        if (i > 0 && last + 725 > 50.001f) {
            EXPECT_GT(stepDown, 45) << "step " << i;
        }
        if (ys[i] != -725) arrived = i + 1;
        last = ys[i];
    }
    EXPECT_EQ(ys.back(), -725);
    // 780 units at about 50 a step, after the step that starts the glide.
    EXPECT_GE(arrived, 16u);
    EXPECT_LE(arrived, 20u);

    dropdown->MovePanel();
    EXPECT_EQ(panelY(), -725) << "the second toggle snaps down and glides up";
    ys = glide(40);
    EXPECT_GT(ys.at(0), -725);
    EXPECT_LE(ys.at(0), -725 + 50.001f);
    EXPECT_EQ(ys.back(), 55);
    EXPECT_FALSE(closeAreaShown());
    EXPECT_FALSE(tree.busy()) << "a panel at rest asks for no more steps";
}

TEST_F(Dropdown, GlidingCloseMenuWhileUpSendsThePanelDown) {
    build(true, {});
    dropdown->MovePanel();
    glide(30);
    dropdown->MovePanel();
    glide(30);
    ASSERT_EQ(panelY(), 55);
    dropdown->closeMenu();
    glide(30);
    EXPECT_EQ(panelY(), -725);
    EXPECT_FALSE(dropdown->isOpen);
}

// Jumping, closing hides the panel; the menu button's next toggle must bring it down in sight,
// not send the hidden panel up.
TEST_F(Dropdown, JumpingCloseMenuHidesThePanelAndTheNextToggleShowsItDown) {
    build(false, {});
    dropdown->MovePanel();
    dropdown->closeMenu();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(closeAreaShown());
    dropdown->MovePanel();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(panelY(), -725);
    EXPECT_TRUE(closeAreaShown());
}

// Each entry found gets its text's tag and toggles the panel before it acts; the others are
// skipped, and the about entry without an about box only toggles.
TEST_F(Dropdown, EntriesFoundAreTaggedAndToggleFirst) {
    const struct { bool withAbout; } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        build(false, {"ButtonShare", "ButtonAbout", "ButtonLanguage"}, c.withAbout);
        EXPECT_EQ(dropdown->ButtonRate, nullptr);
        EXPECT_EQ(dropdown->ButtonMyAPPs, nullptr);
        ASSERT_NE(dropdown->ButtonAbout, nullptr);
        auto tagOf = [](engine::ui::Button* b) {
            return b->node().getComponentInChildren<i18n::TextScript>()->tagName;
        };
        EXPECT_EQ(tagOf(dropdown->ButtonShare), "share");
        EXPECT_EQ(tagOf(dropdown->ButtonAbout), "about");
        EXPECT_EQ(tagOf(dropdown->ButtonLanguage), "choose_language");

        dropdown->MovePanel();
        dropdown->ButtonAbout->click();
        EXPECT_EQ(panelY(), 55) << c.withAbout;
        if (c.withAbout) {
            EXPECT_TRUE(tree.root().find("DialogAbout/Body")->activeSelf());
        }
        // No language chooser on this screen: the toggle alone.
        dropdown->ButtonLanguage->click();
        EXPECT_EQ(panelY(), -725) << c.withAbout;
    }
}

TEST_F(Dropdown, ShowingTheMenuRestoresTheTimeScale) {
    tree.setTimeScale(0);
    build(false, {});
    EXPECT_EQ(tree.timeScale(), 1);
}

}  // namespace
}  // namespace shell
