// One pointer: taps, drags and drops, hit-testing in drawing order, bubbling to ancestors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/InputHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// Takes taps and stops the pointer.
class Tapper : public ComponentOf<Tapper>, public TapHandler {
  public:
    Tapper(Log& log, std::string id) : log_(&log), id_(std::move(id)) {}
    bool blocksPointer() const override { return true; }
    void onTap(const PointerEvent&) override { log_->push_back(id_ + ":tap"); }

  private:
    Log* log_;
    std::string id_;
};

// Follows the pointer while dragged; a hook may act inside each event.
class Dragger : public ComponentOf<Dragger>, public DragHandler {
  public:
    using Hook = std::function<void(Dragger&)>;
    Dragger(Log& log, std::string id) : log_(&log), id_(std::move(id)) {}
    Hook onBeginHook, onDragHook, onEndHook;
    // Counted before onDragHook runs, so inside the hook it already includes the current step.
    int drags = 0;
    // Where the node lies relative to the pointer while dragged.
    Vec2 grip;

    bool blocksPointer() const override { return true; }
    void onBeginDrag(const PointerEvent&) override {
        log_->push_back(id_ + ":begin");
        if (onBeginHook) onBeginHook(*this);
    }
    void onDrag(const PointerEvent& e) override {
        ++drags;
        node().setPosition({e.position.x + grip.x, e.position.y + grip.y, 0});
        // The hook comes last because it may remove this component or destroy its node; nothing
        // here touches a member after it.
        if (onDragHook) onDragHook(*this);
    }
    void onEndDrag(const PointerEvent&) override {
        log_->push_back(id_ + ":end");
        if (onEndHook) onEndHook(*this);
    }

  private:
    Log* log_;
    std::string id_;
};

// Logs what was dropped on it.
class Dropper : public ComponentOf<Dropper>, public DropHandler {
  public:
    std::function<void(const PointerEvent&)> onDropHook;
    Dropper(Log& log, std::string id) : log_(&log), id_(std::move(id)) {}
    void onDrop(const PointerEvent& e) override {
        // The name is read before the hook runs, since the hook may destroy the dragged node.
        log_->push_back(id_ + ":drop " + (e.dragged ? e.dragged->name() : "nothing"));
        if (onDropHook) onDropHook(e);
    }

  private:
    Log* log_;
    std::string id_;
};

class InputTest : public TreeFixture {};

// One press and release, `movePixels` apart along the screen's vertical, and the log it must
// leave.
struct GestureCase {
    const char* name;
    float movePixels;
    bool withDragHandler;
    Log expected;
};
// Names the case in test listings and failures.
void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureTest : public TreeFixture, public ::testing::WithParamInterface<GestureCase> {};

// Both handlers sit on the same node, so the distance alone decides which one hears of the
// gesture: once a drag has begun, the release must not count as a tap as well. The last two checks
// make sure that no held or dragging state outlives the release.
TEST_P(GestureTest, ShortPressIsATapAndAMovePastTenPixelsADrag) {
    const GestureCase& c = GetParam();
    Node& n = box("N", {0, 0}, {6, 6});
    n.addComponent<Tapper>(log, "t");
    if (c.withDragHandler) n.addComponent<Dragger>(log, "d");
    const Vec2 press = screenAt({0, 0}), release = press + Vec2{0, c.movePixels};
    tree.input().pointerDown(press);
    step();
    tree.input().pointerMove(release);
    step();
    tree.input().pointerUp(release);
    step();
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(tree.input().pointerHeld());
    EXPECT_FALSE(tree.input().dragging());
}

// The limit is exclusive: 10 pixels still make a tap and 11 make a drag. Without a drag handler a
// long move gives nothing at all, not a late tap. The lambda at the end turns each case name into
// part of the test name, so names must be unique within a suite and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Moves, GestureTest,
                         ::testing::Values(GestureCase{"Still", 0, true, {"t:tap"}},
                                           GestureCase{"Nudge", 9, true, {"t:tap"}},
                                           GestureCase{"AtThreshold", 10, true, {"t:tap"}},
                                           GestureCase{
                                               "PastThreshold", 11, true, {"d:begin", "d:end"}},
                                           GestureCase{"Far", 150, true, {"d:begin", "d:end"}},
                                           GestureCase{"FarWithoutDragHandler", 150, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, DragStepsFollowEveryMoveAndTheDragFlagCoversTheGesture) {
    Node& card = box("Card", {-5, 0});
    auto& d = card.addComponent<Dragger>(log, "card");
    std::vector<bool> flags;
    // Sampled inside each drag event, the last of which comes from the release itself; the flag
    // must still be set then, before the end event.
    d.onDragHook = [&](Dragger&) { flags.push_back(tree.input().dragging()); };
    drag({-5, 0}, {5, 3}, 8);
    EXPECT_THAT(log, ElementsAre("card:begin", "card:end"));
    EXPECT_EQ(d.drags, 9);  // eight moves and the release
    EXPECT_THAT(flags, ::testing::Each(true));
    // Compared with a tolerance, because the position has gone from world units to pixels and back
    // in floating point.
    EXPECT_NEAR(card.position().x, 5, 1e-3);
    EXPECT_NEAR(card.position().y, 3, 1e-3);
}

// Left covers x -2 to 0 and Right 0 to 2, so the press and the release fall on either side of
// their common edge. The move is too short for a drag, which leaves the change of handler as the
// reason why neither gets a tap.
TEST_F(InputTest, TapReleasedOverAnotherHandlerIsNoTap) {
    box("Left", {-1, 0}, {2, 2}).addComponent<Tapper>(log, "left");
    box("Right", {1, 0}, {2, 2}).addComponent<Tapper>(log, "right");
    // 0.1 units apart: 4.8 pixels, below the drag threshold.
    tree.input().pointerDown(screenAt({-0.05f, 0}));
    tree.input().pointerUp(screenAt({0.05f, 0}));
    step();
    EXPECT_THAT(log, IsEmpty());
}

struct DropCase {
    const char* name;
    // A plain function pointer, filled by lambdas without captures: the cases are built before any
    // fixture exists, so the nodes are handed in when the test runs.
    void (*prepare)(Node& low, Node& high);
    Vec2 to;
    Log expected;
};
// Names the case in test listings and failures.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class DropTest : public TreeFixture, public ::testing::WithParamInterface<DropCase> {
  protected:
    // The node members below are initialised before this body runs, so the components can be added
    // here although the nodes are declared further down.
    DropTest() {
        low.addComponent<Dropper>(log, "low");
        high.addComponent<Dropper>(log, "high");
        // The dragged card and its child take drops too, and are drawn on top of everything.
        card.addComponent<Dragger>(log, "card");
        // Were the dragged subtree not left out of the search, this handler or the child's would
        // win each drop, as both travel with the pointer.
        card.addComponent<Dropper>(log, "card");
        box("Child", {-5, 0}, {2, 2}, &card).addComponent<Dropper>(log, "child");
    }
    // The order of these three members is the drawing order: High lies over Low at the same place,
    // and Card over both. Reordering them would change which target counts as topmost.
    Node& low = box("Low", {5, 0}, {4, 4});
    Node& high = box("High", {5, 0}, {4, 4});
    Node& card = box("Card", {-5, 0}, {2, 2});
};

// The whole log is compared, so the order counts too: the drop has to arrive between the begin and
// the end of the drag.
TEST_P(DropTest, DropGoesToTheTopmostLiveTargetOutsideTheDraggedNodeBeforeDragEnd) {
    const DropCase& c = GetParam();
    c.prepare(low, high);
    drag({-5, 0}, c.to, 4);
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DropTest,
    ::testing::Values(
        DropCase{
            "Topmost", [](Node&, Node&) {}, {5, 0}, {"card:begin", "high:drop Card", "card:end"}},
        DropCase{"TopmostSwitchedOff",
                 [](Node&, Node& h) { h.getComponent<Dropper>()->setEnabled(false); },
                 {5, 0},
                 {"card:begin", "low:drop Card", "card:end"}},
        DropCase{"TopmostHidden",
                 [](Node&, Node& h) { h.setActive(false); },
                 {5, 0},
                 {"card:begin", "low:drop Card", "card:end"}},
        DropCase{"OnlyTheTopmostHalf",
                 [](Node&, Node& h) {
                     // High now covers x 5 to 9 while Low still covers 3 to 7, so the pointer at x
                     // 4 is over Low only. The card, at x 3 to 5, merely touches High's edge.
                     h.setPosition({7, 0, 0});
                 },
                 {4, 0},
                 {"card:begin", "low:drop Card", "card:end"}},
        DropCase{
            "NothingUnderThePointer", [](Node&, Node&) {}, {-5, 10}, {"card:begin", "card:end"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Released at the origin, the 2x2 card lies below the pointer (x -1..1, y -1.75..0.25); targets
// A and B (B drawn above A) are 2x2 and placed by each case. Binary fractions keep areas exact.
struct OverlapCase {
    const char* name;
    void (*prepare)(Node& a, Node& b);
    Log expected;
    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

// Separates the two ways to find a target: what lies under the pointer, and what the dragged card
// covers.
class OverlapDropTest : public TreeFixture, public ::testing::WithParamInterface<OverlapCase> {
  protected:
    OverlapDropTest() {
        a.addComponent<Dropper>(log, "a");
        b.addComponent<Dropper>(log, "b");
        // The card and its child take drops and overlap the card wholly: they must not count.
        auto& d = card.addComponent<Dragger>(log, "card");
        // Hangs the card 0.75 below the pointer, so that a target can overlap the card without
        // holding the pointer.
        d.grip = {0, -0.75f};
        card.addComponent<Dropper>(log, "card");
        box("Child", {0, 0}, {2, 2}, &card).addComponent<Dropper>(log, "child");
    }
    // A and B start far from the release point, so a target that a case does not place takes no
    // part. B is created after A and is therefore drawn above it.
    Node& a = box("A", {10, 10});
    Node& b = box("B", {-10, 10});
    Node& card = box("Card", {-5, 0});
};

// A live target under the pointer wins whatever its overlap. Failing that, the largest area shared
// with the card decides, and a tie goes to the target drawn on top. Targets that are switched off
// or inactive count in neither step, and an area of zero gives no drop.
TEST_P(OverlapDropTest, PointerTargetFirstThenTheBiggestOverlap) {
    const OverlapCase& c = GetParam();
    c.prepare(a, b);
    drag({-5, 0}, {0, 0}, 4);
    EXPECT_EQ(log, c.expected);
}

void place(Node& n, Vec2 at, Vec2 size = {2, 2}) {
    n.setPosition({at.x, at.y, 0});
    n.setSize(size);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OverlapDropTest,
    ::testing::Values(
        // A holds the pointer and barely touches the card; B covers most of the card.
        OverlapCase{"PointerTargetBeatsBiggerOverlap",
                    [](Node& a, Node& b) {
                        // A covers y 0 to 1, with its lower edge at the pointer, and shares 1 x
                        // 0.25 = 0.25 with the card.
                        place(a, {0, 0.5f}, {1, 1});
                        // B covers y -2.25 to -0.25, so it misses the pointer but shares 2 x 1.5 =
                        // 3 with the card.
                        place(b, {0, -1.25f});
                    },
                    {"card:begin", "a:drop Card", "card:end"}},
        OverlapCase{"BiggerOverlapAbove",
                    [](Node& a, Node& b) {
                        // A ends at x -0.5 and B starts at 0.25, so neither holds the pointer at x
                        // 0 and the areas decide: 0.875 against 1.3125.
                        place(a, {-1.5f, -1});  // 0.5 x 1.75
                        place(b, {1.25f, -1});  // 0.75 x 1.75
                    },
                    {"card:begin", "b:drop Card", "card:end"}},
        OverlapCase{"BiggerOverlapBelow",
                    [](Node& a, Node& b) {
                        // The same places swapped: A now has the larger share although B is drawn
                        // above it, so area must come before drawing order.
                        place(a, {1.25f, -1});
                        place(b, {-1.5f, -1});
                    },
                    {"card:begin", "a:drop Card", "card:end"}},
        OverlapCase{"EqualOverlapGoesToTheTopmost",
                    [](Node& a, Node& b) {
                        // Mirror images about x 0: each shares 0.75 x 1.75 = 1.3125 with the card,
                        // which leaves only the drawing order to choose.
                        place(a, {-1.25f, -1});
                        place(b, {1.25f, -1});
                    },
                    {"card:begin", "b:drop Card", "card:end"}},
        OverlapCase{"NoOverlap", [](Node&, Node&) {}, {"card:begin", "card:end"}},
        OverlapCase{"EdgesTouchingOnly",
                    [](Node& a, Node& b) {
                        // A starts at x 1, the card's right edge, and B ends at y -1.75, its
                        // bottom edge. Both shared areas are zero.
                        place(a, {2, -0.75f});
                        place(b, {0, -2.75f});
                    },
                    {"card:begin", "card:end"}},
        OverlapCase{"SwitchedOffTargetUnderThePointer",
                    [](Node& a, Node& b) {
                        place(a, {0, 0.5f}, {1, 1});
                        // With A out of the running nothing live is under the pointer, so the
                        // choice falls to overlap, where B shares 1.3125.
                        a.getComponent<Dropper>()->setEnabled(false);
                        place(b, {1.25f, -1});
                    },
                    {"card:begin", "b:drop Card", "card:end"}},
        OverlapCase{"SwitchedOffBiggerOverlap",
                    [](Node& a, Node& b) {
                        place(a, {-1.5f, -1});
                        place(b, {1.25f, -1});
                        // B would win with 1.3125; switched off, it must leave the drop to A's
                        // 0.875 and not swallow it.
                        b.getComponent<Dropper>()->setEnabled(false);
                    },
                    {"card:begin", "a:drop Card", "card:end"}},
        OverlapCase{"InactiveBiggerOverlap",
                    [](Node& a, Node& b) {
                        place(a, {-1.5f, -1});
                        place(b, {1.25f, -1});
                        // Hides the whole node, where the case before switched off only its drop
                        // handler.
                        b.setActive(false);
                    },
                    {"card:begin", "a:drop Card", "card:end"}},
        OverlapCase{"OnlyOverlapInactive",
                    [](Node& a, Node&) {
                        // A would share 2 x 1.75 = 3.5 with the card, so only its being inactive
                        // explains the missing drop.
                        place(a, {0, -1});
                        a.setActive(false);
                    },
                    {"card:begin", "card:end"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, HitTestingFollowsDrawingOrder) {
    Node& pile = box("Pile", {0, 0}, {4, 6});
    pile.addComponent<ui::Image>("pile");
    pile.addComponent<Tapper>(log, "pile");
    Node& button = box("Button", {0, 0}, {2, 1});
    button.addComponent<ui::Image>("button");
    button.addComponent<ui::Button>().addListener([this] { log.push_back("button:click"); });
    Node& glass = box("Glass", {0, 0}, {10, 10});
    auto& glassImage = glass.addComponent<ui::Image>("glass");
    // The glass is drawn last and covers everything, so without this it would stop the first tap.
    glassImage.setRaycastTarget(false);

    tap({0, 0});  // the button lies over the pile; the glass lets the pointer through
    tap({0, 2});  // only the pile is there
    // Puts the pile over the button and the glass, so the next tap at the same point goes to the
    // pile instead of the button.
    pile.setAsLastSibling();
    tap({0, 0});
    glassImage.setRaycastTarget(true);
    // Needed because the pile became the last sibling above; the glass must be drawn over it again
    // to be hit first.
    glass.setAsLastSibling();
    tap({0, 0});  // the glass stops the pointer and handles nothing
    EXPECT_THAT(log, ElementsAre("button:click", "pile:tap", "pile:tap"));
}

struct BubbleCase {
    const char* name;
    // The log is passed in because a lambda without captures cannot reach the fixture's own.
    void (*prepare)(Node& grand, Node& parent, Node& leaf, Log& log);
    Log expected;
};
// Names the case in test listings and failures.
void PrintTo(const BubbleCase& c, std::ostream* os) {
    *os << c.name;
}

class BubbleTest : public TreeFixture, public ::testing::WithParamInterface<BubbleCase> {};

// The three nodes are nested and share one centre, so the tap at the origin lies inside all of
// them. Only the nearest live handler may log it: a tap that Parent takes must not reach Grand as
// well.
TEST_P(BubbleTest, TapGoesToTheFirstLiveHandlerUpTheAncestors) {
    const BubbleCase& c = GetParam();
    Node& grand = box("Grand", {0, 0}, {8, 8});
    grand.addComponent<Tapper>(log, "grand");
    Node& parent = box("Parent", {0, 0}, {4, 4}, &grand);
    parent.addComponent<Tapper>(log, "parent");
    Node& leaf = box("Leaf", {0, 0}, {2, 2}, &parent);
    // The picture lets the leaf stop the pointer without handling taps, so the tap has to climb.
    // With the picture switched off, the hit falls to Parent, whose Tapper stops the pointer by
    // itself.
    leaf.addComponent<ui::Image>("leaf");
    c.prepare(grand, parent, leaf, log);
    tap({0, 0});
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ancestors, BubbleTest,
    ::testing::Values(
        BubbleCase{"Parent", [](Node&, Node&, Node&, Log&) {}, {"parent:tap"}},
        BubbleCase{"LeafOwnHandler",
                   [](Node&, Node&, Node& l, Log& log) { l.addComponent<Tapper>(log, "leaf"); },
                   {"leaf:tap"}},
        BubbleCase{"ParentSwitchedOff",
                   [](Node&, Node& p, Node&, Log&) { p.getComponent<Tapper>()->setEnabled(false); },
                   {"grand:tap"}},
        BubbleCase{
            "ParentRemoved",
            [](Node&, Node& p, Node&, Log&) { p.removeComponent(*p.getComponent<Tapper>()); },
            {"grand:tap"}},
        BubbleCase{"AllSwitchedOff",
                   [](Node& g, Node& p, Node&, Log&) {
                       // With no live handler left on the way up, the tap is lost without an
                       // entry.
                       g.getComponent<Tapper>()->setEnabled(false);
                       p.getComponent<Tapper>()->setEnabled(false);
                   },
                   {}},
        BubbleCase{
            "LeafPictureSwitchedOff",
            [](Node&, Node&, Node& l, Log&) { l.getComponent<ui::Image>()->setEnabled(false); },
            {"parent:tap"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, SwitchedOffDragHandlerGetsNothing) {
    Node& card = box("Card", {-5, 0});
    card.addComponent<Dragger>(log, "card").setEnabled(false);
    // Keeps the card a pointer target, so the press does land on it and the silence comes from the
    // switched-off handler. As no drag begins, the target gets no drop either.
    card.addComponent<ui::Image>("card");
    box("Target", {5, 0}, {4, 4}).addComponent<Dropper>(log, "target");
    drag({-5, 0}, {5, 0});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(card.position(), (Vec3{-5, 0, 0}));
}

struct MidDragCase {
    const char* name;
    // Runs at the third drag step.
    void (*act)(Dragger& d, Node& target);
    Log expected;
};
// Names the case in test listings and failures.
void PrintTo(const MidDragCase& c, std::ostream* os) {
    *os << c.name;
}

class MidDragTest : public TreeFixture, public ::testing::WithParamInterface<MidDragCase> {};

// Changes the tree from inside a drag event, in the middle of the gesture, then lets the remaining
// moves and the release arrive.
TEST_P(MidDragTest, HandlerGoneMidDragCausesNoCrashAndNoMoreEvents) {
    const MidDragCase& c = GetParam();
    Node& target = box("Target", {5, 0}, {4, 4});
    target.addComponent<Dropper>(log, "target");
    // `d` may dangle once the drag is over, since some cases remove the component or its node;
    // nothing after the drag uses it.
    auto& d = box("Card", {-5, 0}).addComponent<Dragger>(log, "card");
    d.onDragHook = [&](Dragger& self) {
        // Equality makes the action run once. That matters for TargetDestroyed, where `target`
        // must not be touched again in later steps.
        if (self.drags == 3) c.act(self, target);
    };
    drag({-5, 0}, {5, 0}, 8);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(tree.input().dragging());
    // The pointer works as before afterwards.
    box("Button", {0, 10}).addComponent<Tapper>(log, "after");
    tap({0, 10});
    // Only the last entry is checked, because the drag's own entries are still in the log.
    EXPECT_EQ(log.back(), "after:tap");
}

// In the first four cases the dragging side goes away, so neither a drop nor an end event follows.
// In the last one only the target goes, and the drag still ends normally, just without a drop.
INSTANTIATE_TEST_SUITE_P(
    Removals, MidDragTest,
    ::testing::Values(
        MidDragCase{"HandlerRemovesItself",
                    [](Dragger& d, Node&) { d.node().removeComponent(d); },
                    {"card:begin"}},
        MidDragCase{
            "HandlerSwitchedOff", [](Dragger& d, Node&) { d.setEnabled(false); }, {"card:begin"}},
        MidDragCase{
            "DraggedNodeDestroyed", [](Dragger& d, Node&) { d.node().destroy(); }, {"card:begin"}},
        MidDragCase{"DraggedNodeHidden",
                    [](Dragger& d, Node&) { d.node().setActive(false); },
                    {"card:begin"}},
        MidDragCase{
            "TargetDestroyed", [](Dragger&, Node& t) { t.destroy(); }, {"card:begin", "card:end"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, DropTargetMayDestroyTheDraggedNode) {
    Node& target = box("Target", {5, 0}, {4, 4});
    Node& card = box("Card", {-5, 0});
    // Shared, so that the test can still read the flag after the card and its probe are gone.
    auto freed = std::make_shared<bool>(false);
    card.addComponent<Dragger>(log, "card");
    probe(card, "probe").freed = freed;
    target.addComponent<Dropper>(log, "target").onDropHook = [](const PointerEvent& e) {
        e.dragged->destroy();
    };
    drag({-5, 0}, {5, 0});
    // The probe writes to the same log, and its entries would upset the exact comparison below.
    std::erase_if(log, [](const std::string& s) { return s.starts_with("probe:"); });
    // No "card:end" follows, because the drop comes before the end event and has already destroyed
    // the node that would receive it.
    EXPECT_THAT(log, ElementsAre("card:begin", "target:drop Card"));
    EXPECT_TRUE(*freed);
}

// The release comes at the very point of the press, so only the loss of the node can prevent the
// tap.
TEST_F(InputTest, TapHandlerDestroyedBetweenPressAndReleaseGetsNoTap) {
    Node& n = box("N", {0, 0});
    n.addComponent<Tapper>(log, "n");
    tree.input().pointerDown(screenAt({0, 0}));
    step();
    n.destroy();
    tree.input().pointerUp(screenAt({0, 0}));
    step();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    StepProbe& p = probe(tree.root().createChild("P"), "p");
    std::vector<bool> seen;
    // Records what a component sees once per frame. The key arrives between the first and the
    // second frame, so the second reads true and the third false again, without any call to
    // release it.
    p.onFrame = [&](StepProbe&) { seen.push_back(tree.input().backKeyDown()); };
    step();
    tree.input().backKey();
    step(2);
    EXPECT_THAT(seen, ElementsAre(false, true, false));
}

}  // namespace
}  // namespace engine::test
