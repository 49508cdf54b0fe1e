// Where a scripted finger presses: the part of a node's rectangle that nothing drawn above covers.
#include "tools/VisiblePoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/TreeFixture.h"

namespace tools {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

// What a node drawn around the target carries.
enum class Look {
    Picture,          // an image: draws and stops the pointer
    PictureNoHits,    // an image that lets the pointer through: still hides what is under it
    ClearNoHits,      // a see-through image that lets the pointer through: hides nothing
    EmptyHits,        // no picture, but it stops the pointer
    Label,            // a text: lets the pointer through
    HitText,          // a text that stops the pointer
    ImageSwitchedOff  // an image component switched off
};

struct Cover {
    Vec2 at, size;
    Look look = Look::Picture;
    bool active = true;
    bool before = false;  // drawn before the target
    bool childOfTarget = false;
};

struct Case {
    const char* name;
    std::vector<Cover> covers;
    bool shows;
    Vec2 expected;  // when it shows
    const char* whyNot = "";
    Vec2 targetAt{0, 0};
    Vec2 targetSize{4, 4};
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class VisiblePointTest : public engine::test::TreeFixture,
                         public ::testing::WithParamInterface<Case> {
  protected:
    // The whole screen's world area.
    const Rect screen{-11.25f, -20, 22.5f, 40};

    Node& cover(const Cover& c, Node* parent) {
        Node& n = box("Cover", c.at, c.size, parent);
        n.setPosition({c.at.x, c.at.y, 0});
        switch (c.look) {
            case Look::Picture:
                n.addComponent<ui::Image>("back");
                break;
            case Look::PictureNoHits:
                n.addComponent<ui::Image>("back").setRaycastTarget(false);
                break;
            case Look::ClearNoHits: {
                auto& image = n.addComponent<ui::Image>("back", engine::Color{1, 1, 1, 0});
                image.setRaycastTarget(false);
                break;
            }
            case Look::EmptyHits:
                n.addComponent<ui::Image>();
                break;
            case Look::Label:
                n.addComponent<ui::Text>("label");
                break;
            case Look::HitText:
                n.addComponent<ui::Text>("label").setRaycastTarget(true);
                break;
            case Look::ImageSwitchedOff:
                n.addComponent<ui::Image>("back").setEnabled(false);
                break;
        }
        n.setActive(c.active);
        return n;
    }
};

TEST_P(VisiblePointTest, PressLandsWhereTheTargetShows) {
    const Case& c = GetParam();
    Node* target = nullptr;
    loadNow("Table", [&](engine::SceneTree&, Node&) {
        for (const Cover& k : c.covers)
            if (k.before) cover(k, nullptr);
        target = &box("Target", c.targetAt, c.targetSize);
        target->addComponent<ui::Image>("face");
        for (const Cover& k : c.covers)
            if (!k.before) cover(k, k.childOfTarget ? target : nullptr);
    });
    step();
    const PressPoint p = visiblePoint(tree, *target, screen);
    ASSERT_EQ(p.point.has_value(), c.shows) << p.whyNot;
    if (!c.shows) {
        EXPECT_EQ(p.whyNot, c.whyNot);
        return;
    }
    // Near the expected point (it keeps a little away from covering edges), and a real press
    // there reaches the target.
    EXPECT_NEAR(p.point->x, c.expected.x, 0.06f);
    EXPECT_NEAR(p.point->y, c.expected.y, 0.06f);
    EXPECT_TRUE(target->worldRect().contains(*p.point));
    const Node* hit = tree.hitTest(*p.point);
    EXPECT_EQ(hit, target) << (hit ? hit->name() : "nothing");
}

INSTANTIATE_TEST_SUITE_P(
    Covers, VisiblePointTest,
    ::testing::Values(
        Case{"NothingAbove", {}, true, {0, 0}},
        Case{"CardOnTopLeavesAStrip",
             {{{0, -0.7f}, {4, 4}, Look::Picture, true, false, true}},
             true,
             {0, 1.65f}},
        Case{"RightHalfCovered", {{{1, 0}, {2, 4}}}, true, {-1, 0}},
        // Visible: a 1x4 strip on the left and a 3x0.5 strip below; the centre of both lies
        // under the cover, so the nearest visible point is on the left strip's edge.
        Case{"LShapeTakesTheNearestVisiblePoint",
             {{{0.5f, 0.25f}, {3, 3.5f}}},
             true,
             {-1.05f, -0.477f}},
        Case{"GapBetweenTwoCovers",
             {{{-1.25f, 0}, {1.5f, 4}}, {{1.25f, 0}, {1.5f, 4}}},
             true,
             {0, 0}},
        Case{"SameRectangleAbove", {{{0, 0}, {4, 4}}}, false, {}, "is wholly covered"},
        Case{"TwoCoversLeaveOnlyASliver",
             {{{-1, 0}, {2, 4}}, {{1.004f, 0}, {2, 4}}},
             false,
             {},
             "is wholly covered"},
        Case{"PointerStopperWithoutPicture",
             {{{0, 0}, {4, 4}, Look::EmptyHits}},
             false,
             {},
             "is wholly covered"},
        Case{"PictureThatLetsThePointerThrough",
             {{{0, 0}, {4, 4}, Look::PictureNoHits}},
             false,
             {},
             "is wholly covered"},
        Case{"HitText", {{{0, 0}, {4, 4}, Look::HitText}}, false, {}, "is wholly covered"},
        Case{"SeeThroughImage", {{{0, 0}, {4, 4}, Look::ClearNoHits}}, true, {0, 0}},
        Case{"Label", {{{0, 0}, {4, 4}, Look::Label, true, false, true}}, true, {0, 0}},
        Case{"SwitchedOffImage", {{{0, 0}, {4, 4}, Look::ImageSwitchedOff}}, true, {0, 0}},
        Case{"InactiveCover", {{{0, 0}, {4, 4}, Look::Picture, false}}, true, {0, 0}},
        Case{"DrawnBelow", {{{0, 0}, {4, 4}, Look::Picture, true, true}}, true, {0, 0}},
        Case{"HalfOffTheScreen", {}, true, {10.25f, 0}, "", {11.25f, 0}},
        Case{"OffTheScreen", {}, false, {}, "is off the screen or has no size", {30, 0}},
        Case{"NoSize", {}, false, {}, "is off the screen or has no size", {0, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class VisiblePointNodeTest : public engine::test::TreeFixture {};

TEST_F(VisiblePointNodeTest, HiddenTargetsAndIgnoredCovers) {
    Node *pile = nullptr, *card = nullptr, *onTop = nullptr;
    loadNow("Table", [&](engine::SceneTree&, Node&) {
        pile = &box("Pile", {0, 0}, {4, 4});
        pile->addComponent<ui::Image>("slot");
        card = &box("Card", {0, 0}, {4, 4}, pile);
        card->addComponent<ui::Image>("face");
        onTop = &box("OnTop", {0, 0}, {4, 4}, card);
        onTop->addComponent<ui::Image>("face");
    });
    step();
    const Rect screen{-11.25f, -20, 22.5f, 40};
    EXPECT_EQ(visiblePoint(tree, *pile, screen).whyNot, "is wholly covered");
    // A dragged card and the cards on it leave: the pile shows under them.
    const PressPoint under = visiblePoint(tree, *pile, screen, card);
    ASSERT_TRUE(under.point.has_value());
    EXPECT_NEAR(under.point->x, 0, 1e-4);
    EXPECT_NEAR(under.point->y, 0, 1e-4);

    card->setActive(false);
    EXPECT_EQ(visiblePoint(tree, *card, screen).whyNot, "is hidden");
    EXPECT_EQ(visiblePoint(tree, *onTop, screen).whyNot, "is hidden");  // its parent is
    EXPECT_TRUE(visiblePoint(tree, *pile, screen).point.has_value());
}

}  // namespace
}  // namespace tools
