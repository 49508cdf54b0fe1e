// The display tree: transforms under re-parenting, drawing order, searches, removal, copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks what the display tree promises its callers: how a node's local transform is recomputed
// under a new parent, how sibling order decides drawing and hits, which nodes a search may return,
// when a removed node leaves the tree and when its memory goes, and what a copy shares with its
// original. Small helpers compare vectors with a tolerance and collect names in drawing order,
// while probes write their steps to the fixture's log. The copy tests start from a template
// outside any tree, so nothing in it runs until it or a copy is added.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// With `visibleOnly` left on, an inactive node and everything below it are missing from the
// result.
std::vector<std::string> drawOrder(const SceneTree& tree, bool visibleOnly = true) {
    std::vector<std::string> names;
    tree.forEachInDrawOrder([&](Node& n) { names.push_back(n.name()); }, visibleOnly);
    return names;
}

class NodeTest : public TreeFixture {};

struct Transform {
    Vec3 position;
    Vec3 scale;
    float rotation;
};

struct ReparentCase {
    const char* name;
    Transform from, to;
    Vec3 childLocal;
};
// Names the case in test listings and failures.
void PrintTo(const ReparentCase& c, std::ostream* os) {
    *os << c.name;
}

class ReparentTest : public TreeFixture, public ::testing::WithParamInterface<ReparentCase> {
  protected:
    Node& placed(const std::string& name, const Transform& t) {
        Node& n = tree.root().createChild(name);
        n.setLocalPosition(t.position);
        n.setLocalScale(t.scale);
        n.setRotationY(t.rotation);
        return n;
    }
};

TEST_P(ReparentTest, KeepsWorldPositionScaleAndTurn) {
    const ReparentCase c = GetParam();
    Node& from = placed("From", c.from);
    Node& to = placed("To", c.to);
    Node& child = from.createChild("Child");
    child.setLocalPosition(c.childLocal);
    child.setSize({2, 3});
    // Taken before the move, as plain values, so they still describe the child under its old
    // parent.
    const Vec3 world = child.position(), scale = child.worldScale();
    const float turn = child.worldRotationY();

    // By default the world transform is kept and the local one recomputed. In the case "Moved" the
    // child stands at (2, 1, 0), and under a parent at (5, -3, 1) its local position becomes (-3,
    // 4, -1).
    child.setParent(&to);
    EXPECT_EQ(child.parent(), &to);
    EXPECT_EQ(from.childCount(), 0u);
    expectNear(child.position(), world);
    expectNear(child.worldScale(), scale);
    EXPECT_NEAR(child.worldRotationY(), turn, 1e-4f);
}

TEST_P(ReparentTest, WithoutKeepingWorldPositionKeepsTheLocalOne) {
    const ReparentCase c = GetParam();
    Node& from = placed("From", c.from);
    Node& to = placed("To", c.to);
    Node& child = from.createChild("Child");
    child.setLocalPosition(c.childLocal);
    // With false the local values stay as they are, so the child jumps to wherever they lead under
    // the new parent. They are not recomputed, which allows exact comparison below.
    child.setParent(&to, false);
    EXPECT_EQ(child.localPosition(), c.childLocal);
    EXPECT_EQ(child.localScale(), (Vec3{1, 1, 1}));
}

// In "ScaledAndMoved" the child stands at (4, -2, 0.5) with scale (2, 2, 1). Under the second
// parent that is local position (16, -2.667, -1.5) and local scale (4, 0.667, 1). Uneven scales
// appear only without a turn, because the two together would skew the child, which position, scale
// and one angle cannot express.
INSTANTIATE_TEST_SUITE_P(
    Parents, ReparentTest,
    ::testing::Values(
        ReparentCase{"Moved", {{0, 0, 0}, {1, 1, 1}, 0}, {{5, -3, 1}, {1, 1, 1}, 0}, {2, 1, 0}},
        ReparentCase{"ScaledAndMoved",
                     {{1, 2, 0}, {2, 2, 1}, 0},
                     {{-4, 6, 2}, {0.5f, 3, 1}, 0},
                     {1.5f, -2, 0.5f}},
        ReparentCase{"Turned", {{0, 0, 0}, {1, 1, 1}, 30}, {{3, 0, 0}, {1, 1, 1}, -45}, {1, 0, 2}},
        ReparentCase{
            "FromScaledToPlain", {{2, 2, 0}, {3, 3, 3}, 0}, {{0, 0, 0}, {1, 1, 1}, 0}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, ReparentingUnderAScaledParentKeepsTheDrawnRectangle) {
    Node& pile = box("Pile", {4, -2});
    pile.setLocalScale({0.5f, 0.5f, 1});
    Node& card = box("Card", {-3, 5}, {2, 3});
    const Rect before = card.worldRect();
    card.setParent(&pile);
    const Rect after = card.worldRect();
    EXPECT_NEAR(after.x, before.x, 1e-4f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    EXPECT_NEAR(after.w, before.w, 1e-4f);
    EXPECT_NEAR(after.h, before.h, 1e-4f);
    // The pile halves x and y, so the card needs 1 / 0.5 = 2 there to keep its drawn size; z was
    // not scaled and stays 1.
    EXPECT_EQ(card.localScale(), (Vec3{2, 2, 1}));
}

TEST_F(NodeTest, SetAsLastSiblingDrawsTheNodeOnTop) {
    for (const char* name : {"A", "B", "C"}) box(name, {0, 0}).addComponent<ui::Image>("pic");
    Node& a = *tree.root().find("A");
    EXPECT_THAT(drawOrder(tree), ElementsAre("A", "B", "C"));
    // All three boxes lie on the same spot, so the hit goes to the one drawn last.
    EXPECT_EQ(tree.hitTest({0, 0})->name(), "C");

    a.setAsLastSibling();
    EXPECT_THAT(drawOrder(tree), ElementsAre("B", "C", "A"));
    EXPECT_EQ(a.siblingIndex(), 2u);
    EXPECT_EQ(tree.hitTest({0, 0}), &a);

    // The order was B, C, A; taking C to the front pushes B back by one and leaves A on top.
    tree.root().find("C")->setSiblingIndex(0);
    EXPECT_THAT(drawOrder(tree), ElementsAre("C", "B", "A"));
}

TEST_F(NodeTest, FindFollowsChildPathsWhateverTheActiveFlag) {
    Node& a = tree.root().createChild("A");
    Node& b = a.createChild("B");
    Node& c = b.createChild("C");
    b.setActive(false);
    // Each part of a path must name a direct child of the node before it, so "A/C" and a bare "B"
    // from the root find nothing. An empty path gives the node itself.
    const struct {
        const Node* from;
        const char* path;
        const Node* found;
    } cases[] = {
        {&tree.root(), "A/B/C", &c},
        {&tree.root(), "A/B", &b},
        {&a, "B/C", &c},
        {&tree.root(), "A/C", nullptr},
        {&tree.root(), "A/B/C/D", nullptr},
        {&tree.root(), "B", nullptr},
        {&a, "", &a},
    };
    for (const auto& k : cases) EXPECT_EQ(k.from->find(k.path), k.found) << k.path;
}

TEST_F(NodeTest, SearchesSkipInactiveNodesAndFollowDrawingOrder) {
    // Created first, so the card below it leads the drawing order once its parent is active.
    Node& hiddenParent = tree.root().createChild("Hidden");
    Node& first = hiddenParent.createChild("Card");
    hiddenParent.setActive(false);
    Node& second = tree.root().createChild("Card");
    second.setActive(false);
    Node& third = tree.root().createChild("Card");
    Node& fourth = tree.root().createChild("Card");
    for (Node* n : {&first, &second, &third, &fourth}) n->setTag("card");

    // The first card is skipped for its inactive parent and the second for its own flag, which
    // leaves the third as the earliest in drawing order.
    EXPECT_EQ(tree.findByName("Card"), &third);
    EXPECT_EQ(tree.findByTag("card"), &third);
    EXPECT_THAT(tree.findAllByTag("card"), ElementsAre(&third, &fourth));
    EXPECT_EQ(tree.findByName("Nobody"), nullptr);

    hiddenParent.setActive(true);
    EXPECT_EQ(tree.findByName("Card"), &first);
}

TEST_F(NodeTest, PathsNameTheNthSiblingAndRoundTrip) {
    Node& row = tree.root().createChild("Row");
    Node& item0 = row.createChild("Item");
    Node& item1 = row.createChild("Item");
    Node& deep = item1.createChild("Label");
    Node& kept = tree.persistentRoot().createChild("Kept");
    // The index counts siblings of the same name from 0, so the second "Item" is [1]; "Row" has no
    // namesake and needs none.
    EXPECT_EQ(SceneTree::pathOf(item1), "Row/Item[1]");
    EXPECT_EQ(SceneTree::pathOf(deep), "Row/Item[1]/Label");
    // `kept` lives under the persistent root, so findPath has to look beyond the screen's own
    // root.
    for (Node* n : {&row, &item0, &item1, &deep, &kept})
        EXPECT_EQ(tree.findPath(SceneTree::pathOf(*n)), n);
    EXPECT_EQ(tree.findPath("Row/Item[0]"), &item0);
    EXPECT_EQ(tree.findPath("Label"), &deep);  // a bare name searches
    EXPECT_EQ(tree.findPath("Row/Item[2]"), nullptr);
    // An index that is not a number finds nothing, rather than falling back to the first sibling.
    EXPECT_EQ(tree.findPath("Row/Item[x]"), nullptr);
    // Differs from Node::find, where an empty path means the starting node.
    EXPECT_EQ(tree.findPath(""), nullptr);
}

TEST_F(NodeTest, DestroyedNodeLeavesAtOnceAndIsFreedAtFrameEnd) {
    Node& pile = tree.root().createChild("Pile");
    Node& card = pile.createChild("Card");
    Node& face = card.createChild("Face");
    StepProbe& p = probe(face, "face");
    p.logSteps = false;
    auto freed = std::make_shared<bool>(false);
    p.freed = freed;
    // A later component checks, in the same frame, that nothing is freed before the frame ends.
    StepProbe& watcher = probe(tree.root().createChild("Watcher"), "watcher");
    watcher.logSteps = false;
    // Starts as true, so the check fails if the watcher never runs.
    bool freedDuringFrame = true;
    watcher.onFrame = [&](StepProbe&) { freedDuringFrame = *freed; };
    step();
    log.clear();

    // Called between frames: the steps of the whole subtree run inside the call, while the memory
    // stays until the next frame ends. That is why `card` and `face` can still be read below, but
    // not after the next step().
    card.destroy();
    EXPECT_THAT(log, ElementsAre("face:hidden", "face:destroyed"));
    EXPECT_TRUE(card.destroyed());
    EXPECT_TRUE(face.destroyed());
    EXPECT_FALSE(face.activeInHierarchy());
    EXPECT_EQ(pile.childCount(), 0u);
    EXPECT_EQ(pile.find("Card"), nullptr);
    EXPECT_EQ(tree.findByName("Card"), nullptr);
    EXPECT_EQ(tree.findByName("Face"), nullptr);
    EXPECT_EQ(tree.findPath("Pile/Card"), nullptr);
    // Even the listing that is not limited to visible nodes no longer has the card or its face.
    EXPECT_THAT(drawOrder(tree, false), ElementsAre("Pile", "Watcher"));
    EXPECT_FALSE(*freed);

    step();
    EXPECT_FALSE(freedDuringFrame);
    EXPECT_TRUE(*freed);
}

TEST_F(NodeTest, HandlerMayDestroyItsOwnNode) {
    Node& self = tree.root().createChild("Self");
    StepProbe& p = probe(self, "self");
    p.logSteps = false;
    probe(tree.root().createChild("After"), "after");
    auto freed = std::make_shared<bool>(false);
    p.freed = freed;
    p.onFrame = [&](StepProbe& me) {
        me.node().destroy();
        me.node().destroy();  // a second removal is harmless
        // Both the probe and its node are read after their removal, which works only because
        // freeing waits for the end of the frame.
        log.push_back(me.id() + " still readable in " + me.node().name());
    };
    log.clear();
    step();
    // Two calls to destroy() log one "self:destroyed", and the removal in the middle of the
    // per-frame steps does not cost the next component its turn.
    EXPECT_THAT(log, ElementsAre("self:started", "after:started", "self:hidden", "self:destroyed",
                                 "self still readable in Self", "after:frame"));
    EXPECT_TRUE(*freed);
    EXPECT_EQ(tree.root().childCount(), 1u);
}

class TemplateCopyTest : public TreeFixture {
  protected:
    TemplateCopyTest() {
        tmpl->setTag("pile");
        tmpl->setLocalPosition({1, 2, 3});
        tmpl->setLocalScale({2, 2, 1});
        tmpl->setRotationY(15);
        tmpl->setSize({3, 4});
        Node& face = tmpl->createChild("Face");
        face.setLocalPosition({0, 0.5f, 0});
        face.addComponent<ui::Image>("card_face", Color::rgb(0x336699));
        Node& mark = tmpl->createChild("Mark");
        auto& button = tmpl->addComponent<ui::Button>();
        // Points inside the template, so a copy must point to its own face instead.
        button.setTargetGraphic(face.getComponent<ui::Image>());
        button.setInteractable(false);
        // The listener holds the fixture, so a click on any copy counts in the same `clicks`.
        button.addListener([this] { ++clicks; });
        auto& toggle = tmpl->createChild("Switch").addComponent<ui::Toggle>();
        toggle.setCheckmark(&mark);
        toggle.setIsOnWithoutNotify(true);
        Node& far = tmpl->createChild("Far");
        far.setActive(false);
        // Points outside the template, so a copy must keep this very target. The inactive node
        // also shows that the flag is copied.
        far.addComponent<ui::Button>().setTargetGraphic(&outside);
        StepProbe& p = tmpl->addComponent<StepProbe>(log, "tmpl");
        // A value no fresh probe would have, to show that plain fields are carried over.
        p.frames = 7;
        p.logSteps = false;
    }

    int clicks = 0;
    // Member initializers run before the constructor's body, so this image and the template exist
    // when the body wires them together.
    ui::Image& outside = box("Outside", {9, 9}).addComponent<ui::Image>("outside");
    std::unique_ptr<Node> tmpl = std::make_unique<Node>("Template");
};

TEST_F(TemplateCopyTest, CopyIsDeepWithFieldsCopiedAndInnerReferencesRemapped) {
    std::unique_ptr<Node> copy = tmpl->clone();
    EXPECT_EQ(copy->name(), "Template");
    EXPECT_EQ(copy->tag(), "pile");
    EXPECT_EQ(copy->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(copy->rotationY(), 15);
    EXPECT_EQ(copy->size(), (Vec2{3, 4}));
    ASSERT_EQ(copy->childCount(), 4u);
    std::vector<std::string> names;
    for (Node* c : copy->children()) names.push_back(c->name());
    EXPECT_THAT(names, ElementsAre("Face", "Mark", "Switch", "Far"));

    Node* face = copy->find("Face");
    ASSERT_NE(face, tmpl->find("Face"));
    EXPECT_EQ(face->parent(), copy.get());
    EXPECT_EQ(face->localPosition(), (Vec3{0, 0.5f, 0}));
    auto* image = face->getComponent<ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->picture(), "card_face");
    EXPECT_EQ(image->tint(), Color::rgb(0x336699));
    EXPECT_FALSE(copy->find("Far")->activeSelf());
    EXPECT_TRUE(copy->find("Mark")->activeSelf());  // the toggle is on

    auto* button = copy->getComponent<ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button, tmpl->getComponent<ui::Button>());
    EXPECT_EQ(&button->node(), copy.get());
    // The button's target was remapped to the image found in the copy, not the one in the
    // template.
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->listenerCount(), 1u);
    auto* toggle = copy->find("Switch")->getComponent<ui::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->checkmark(), copy->find("Mark"));
    // A reference to a node outside the template stays where it pointed.
    EXPECT_EQ(copy->find("Far")->getComponent<ui::Button>()->targetGraphic(), &outside);
    auto* p = copy->getComponent<StepProbe>();
    EXPECT_EQ(p->frames, 7);
    EXPECT_FALSE(p->logSteps);
}

TEST_F(TemplateCopyTest, CopyIsIndependentOfTheOriginal) {
    // The tree takes ownership of the copy, and the returned reference is used from here on.
    Node& copy = tree.root().addChild(tmpl->clone());
    // Only the copy joined the tree, so only it ran its steps.
    EXPECT_THAT(log, ElementsAre("tmpl:created", "tmpl:shown"));
    copy.find("Face")->getComponent<ui::Image>()->setTint(Color::black());
    copy.find("Face")->setName("Renamed");
    // The template's button was switched off, and so was the copy's, so it is switched on before
    // the click.
    copy.getComponent<ui::Button>()->setInteractable(true);
    copy.getComponent<ui::Button>()->click();
    EXPECT_EQ(clicks, 1);  // the listener was copied

    EXPECT_EQ(tmpl->find("Face")->getComponent<ui::Image>()->tint(), Color::rgb(0x336699));
    EXPECT_FALSE(tmpl->getComponent<ui::Button>()->interactable());
    EXPECT_FALSE(tmpl->getComponent<StepProbe>()->isLive());
    EXPECT_EQ(tmpl->find("Renamed"), nullptr);
    // Removing and freeing the copy must leave the template's children and components untouched.
    copy.destroy();
    step();
    EXPECT_EQ(tmpl->childCount(), 4u);
    EXPECT_NE(tmpl->find("Face")->getComponent<ui::Image>(), nullptr);
}

TEST_F(TemplateCopyTest, CopyOfALiveNodeStartsWithoutStateOrTasks) {
    // `tmpl` is empty after this; the node is reached through `live`.
    Node& live = tree.root().addChild(std::move(tmpl));
    StepProbe& original = *live.getComponent<StepProbe>();
    // The lambda captures nothing on purpose: its closure is gone after this statement, while the
    // coroutine it started lives on and could not use captures.
    original.startTask([]() -> Task {
        for (;;) co_await nextFrame();
    }());
    step();
    std::unique_ptr<Node> copy = live.clone();
    auto* p = copy->getComponent<StepProbe>();
    // Fields are copied, but the link to the tree, the live state and running tasks are not.
    EXPECT_FALSE(p->isLive());
    EXPECT_FALSE(p->hasTasks());
    EXPECT_EQ(p->tree(), nullptr);
    log.clear();
    Node& added = tree.root().addChild(std::move(copy));
    // The copy goes through its own first steps, although the original had long been created and
    // shown.
    EXPECT_THAT(log, ElementsAre("tmpl:created", "tmpl:shown"));
    EXPECT_TRUE(added.getComponent<StepProbe>()->isLive());
    // The running task stayed with the original.
    EXPECT_TRUE(original.hasTasks());
}

TEST_F(NodeTest, ActiveInHierarchyNeedsEveryAncestorAndATree) {
    Node& a = tree.root().createChild("A");
    Node& b = a.createChild("B");
    EXPECT_TRUE(b.activeInHierarchy());
    a.setActive(false);
    // The node's own flag is unchanged; only the answer that takes its ancestors into account
    // turns false.
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    // Its own flag was never cleared, but without a tree it does not count as active.
    Node loose("Loose");
    EXPECT_FALSE(loose.activeInHierarchy());
    EXPECT_THAT(drawOrder(tree), IsEmpty());
}

}  // namespace
}  // namespace engine::test
