// UI elements: buttons, toggles, state colours, layout groups and the animation switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares with a tolerance because faded colours are the result of float arithmetic. Failures are
// reported at these lines, not at the caller's.
void expectColor(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.a, b.a, 1e-4f);
}

class UiTest : public TreeFixture {
  protected:
    // A pressable element with its picture, at the centre of the screen.
    template <class T>
    T& element(const std::string& name) {
        // The rectangle lies around the world origin, so tap({0, 0}) hits the element.
        Node& n = box(name, {0, 0}, {4, 2});
        // Unless a test sets another target graphic, this is the picture the element colours.
        n.addComponent<ui::Image>("button");
        return n.addComponent<T>();
    }
};

struct ClickCase {
    const char* name;
    bool interactable;
    bool enabled;
    bool nodeActive;
    // How many of the two attempts, one tap and one direct click(), reach the listeners.
    int clicks;
};
// Names the case in test listings and failures.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// UiTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ButtonClickTest : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ListenersRunInOrderOnlyWhenInteractableAndLive) {
    const ClickCase c = GetParam();
    auto& button = element<ui::Button>("Button");
    button.addListener([this] { log.push_back("first"); });
    button.addListener([this] { log.push_back("second"); });
    button.setInteractable(c.interactable);
    button.setEnabled(c.enabled);
    button.node().setActive(c.nodeActive);
    step();
    tap({0, 0});
    // A click from code obeys the same conditions as the pointer: it does nothing on a button that
    // is not interactable, is switched off or sits on an inactive node.
    button.click();
    // Both listeners log once per click, so two clicks give four entries: first, second, first,
    // second.
    ASSERT_EQ(log.size(), 2u * c.clicks);
    for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], i % 2 == 0 ? "first" : "second");
}

// The lambda turns each case's name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, ButtonClickTest,
                         ::testing::Values(ClickCase{"Interactable", true, true, true, 2},
                                           ClickCase{"NotInteractable", false, true, true, 0},
                                           ClickCase{"SwitchedOff", true, false, true, 0},
                                           ClickCase{"Hidden", true, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ListenerMayRemoveTheButtonsNodeWhileClicking) {
    auto& button = element<ui::Button>("Button");
    // The node goes away while its button is still working through the listeners, and the
    // remaining listener must run all the same. tap() ends with a frame, after which the node can
    // no longer be found and button must not be used.
    button.addListener([&button] { button.node().destroy(); });
    button.addListener([this] { log.push_back("second still runs"); });
    tap({0, 0});
    EXPECT_THAT(log, ElementsAre("second still runs"));
    EXPECT_EQ(tree.findByName("Button"), nullptr);
}

TEST_F(UiTest, ListenersKeepTheirStateAndTheSetIsFixedPerClick) {
    auto& button = element<ui::Button>("Button");
    // The counter lives in the stored listener. If each click ran a fresh copy of it, every entry
    // would read count 1.
    button.addListener([this, n = 0]() mutable { log.push_back("count " + std::to_string(++n)); });
    // This listener changes the list it is being called from, so a click has to work on the set it
    // started with.
    button.addListener([this, &button, clicks = 0]() mutable {
        if (++clicks == 2) button.addListener([this] { log.push_back("added"); });
        if (clicks == 3) button.removeAllListeners();
    });
    button.addListener([this] { log.push_back("last"); });
    for (int i = 0; i < 4; ++i) button.click();
    // The listener added in the second click runs from the third; clearing in the third lets
    // that click finish and leaves nothing for the fourth.
    EXPECT_THAT(log, ElementsAre("count 1", "last", "count 2", "last", "count 3", "last", "added"));
    EXPECT_EQ(button.listenerCount(), 0u);
}

// The copy is made before any click, when the counter is still 0. The original then counts 1 and 2
// and the copy starts at 1; a shared counter would have given 3.
TEST_F(UiTest, CopiedButtonHasListenersOfItsOwn) {
    auto& button = element<ui::Button>("Button");
    button.addListener([this, n = 0]() mutable { log.push_back(std::to_string(++n)); });
    Node& copy = tree.root().addChild(button.node().clone());
    button.click();
    button.click();
    copy.getComponent<ui::Button>()->click();
    EXPECT_THAT(log, ElementsAre("1", "2", "1"));
}

TEST_F(UiTest, ToggleFlipsOnTapAndNotifiesOnlyOnChange) {
    auto& toggle = element<ui::Toggle>("Toggle");
    Node& mark = toggle.node().createChild("Check");
    // Attaching the mark brings it in line with the toggle at once: it is off below without a
    // frame having run.
    toggle.setCheckmark(&mark);
    std::vector<bool> heard;
    toggle.addListener([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(mark.activeSelf());

    tap({0, 0});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.activeSelf());
    // Already on after the tap, so nothing is heard. The next call switches off silently but still
    // updates the mark, and the setIsOn(false) after that changes nothing either.
    toggle.setIsOn(true);
    toggle.setIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.activeSelf());
    toggle.setIsOn(false);
    // Heard as the second true, and the setIsOn(false) that follows as the only false. The last
    // tap finds the toggle not interactable and leaves it off.
    tap({0, 0});
    toggle.setIsOn(false);
    toggle.setInteractable(false);
    tap({0, 0});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_THAT(heard, ElementsAre(true, true, false));
}

// Plain function pointers, so the lambdas given for them cannot capture; the tree, button and
// colours are passed in because they exist only once the fixture is built.
struct FadeCase {
    const char* name;
    void (*act)(SceneTree& tree, ui::Button& b);
    Color (*target)(const ui::ColorBlock& colors);
};
// Names the case in test listings and failures.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectableFadeTest : public UiTest, public ::testing::WithParamInterface<FadeCase> {
  protected:
    SelectableFadeTest() {
        colors.normal = Color::white();
        colors.pressed = Color{0.2f, 0.4f, 0.6f, 1};
        colors.disabled = Color{0.5f, 0.5f, 0.5f, 0.5f};
        // Six frames of 1/60 s, which the frame counts in the fade test depend on.
        colors.fadeDuration = 0.1f;
        // The button colours a picture on another node.
        face = &box("Face", {0, 5}).addComponent<ui::Image>("face");
        button = &element<ui::Button>("Button");
        button->setTargetGraphic(face);
        button->setColors(colors);
    }
    ui::ColorBlock colors;
    ui::Image* face = nullptr;
    ui::Button* button = nullptr;
};

TEST_P(SelectableFadeTest, StateColourFadesOntoTheTargetPicture) {
    const FadeCase& c = GetParam();
    step();
    expectColor(face->stateTint(), colors.normal);
    c.act(tree, *button);
    const Color goal = c.target(colors);
    step(3);  // half of the fade
    const Color mid = face->stateTint();
    // Only asks for a value strictly between start and goal, so the shape of the fade is left
    // open. For Pressed, red must lie between 0.2 and 1.
    EXPECT_GT(mid.r, std::min(goal.r, colors.normal.r));
    EXPECT_LT(mid.r, std::max(goal.r, colors.normal.r));
    step(3);
    expectColor(face->stateTint(), goal);
    // Frames past the end must leave the colour at the goal, with no overshoot and no return.
    step(3);
    expectColor(face->stateTint(), goal);
    // The button's own picture keeps its look.
    expectColor(button->node().getComponent<ui::Image>()->stateTint(), Color::white());
}

INSTANTIATE_TEST_SUITE_P(
    States, SelectableFadeTest,
    ::testing::Values(FadeCase{"Pressed",
                               [](SceneTree& t, ui::Button&) {
                                   // Pressed and not released, so the pressed state lasts through
                                   // all the frames that follow.
                                   t.input().pointerDown(t.camera().worldToScreen(Vec3{0, 0, 0}));
                               },
                               [](const ui::ColorBlock& c) { return c.pressed; }},
                      FadeCase{"Disabled",
                               [](SceneTree&, ui::Button& b) { b.setInteractable(false); },
                               [](const ui::ColorBlock& c) { return c.disabled; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, PointerLeavingEndsTheHighlightedLook) {
    auto& button = element<ui::Button>("Button");
    step();
    // Moves without a press, which gives the highlighted state and not the pressed one.
    tree.input().pointerMove(screenAt({0, 0}));  // a mouse over the button
    step();
    EXPECT_EQ(button.state(), ui::Selectable::State::Highlighted);
    tree.input().pointerLeave();  // a finger lifted, or the mouse out of the window
    step();
    EXPECT_NE(button.state(), ui::Selectable::State::Highlighted);
}

TEST_F(UiTest, ColourMultiplierAndInstantFade) {
    auto& button = element<ui::Button>("Button");
    ui::ColorBlock colors;
    colors.disabled = Color{0.3f, 0.4f, 0.8f, 0.5f};
    // Doubles each channel, alpha included: 0.3 gives 0.6, 0.4 gives 0.8, 0.8 gives 1.6 and is cut
    // to 1, and 0.5 gives 1.
    colors.colorMultiplier = 2;
    // With no fade time the new colour has to be there straight after setInteractable, so no frame
    // runs before the check.
    colors.fadeDuration = 0;
    button.setColors(colors);
    step();
    button.setInteractable(false);
    // Applied at once, multiplied and capped at full strength.
    expectColor(button.node().getComponent<ui::Image>()->stateTint(), Color{0.6f, 0.8f, 1, 1});
    EXPECT_EQ(button.state(), ui::Selectable::State::Disabled);
}

// The column's top edge is at 10 and padding lowers it to 9.5, so the first row, 2 high, is
// centred at 8.5. The inactive row takes no room and keeps its (9, 9). The third starts at 6.5 and
// is centred at 4.5, the fourth starts at 1.5 and is centred at 0.5. The row added later starts at
// -1.5 and lands at -2.
TEST_F(UiTest, VerticalLayoutStacksActiveChildrenFromTheTop) {
    Node& column = box("Column", {0, 0}, {6, 20});
    auto& layout = column.addComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 1;
    layout.paddingTop = 0.5f;
    for (float h : {2.0f, 3.0f, 4.0f, 2.0f}) box("Row", {9, 9}, {5, h}, &column);
    column.child(1)->setActive(false);
    step();
    std::vector<Vec3> at;
    for (Node* c : column.children()) at.push_back(c->localPosition());
    EXPECT_THAT(at,
                ElementsAre(Vec3{0, 8.5f, 0}, Vec3{9, 9, 0}, Vec3{0, 4.5f, 0}, Vec3{0, 0.5f, 0}));

    // A new child is placed in the next frame.
    box("Row", {9, 9}, {5, 1}, &column);
    step();
    EXPECT_EQ(column.child(4)->localPosition(), (Vec3{0, -2.0f, 0}));
}

struct GridCase {
    int columns;
    int items;
    // Expected cell centres relative to the grid's node, in child order.
    std::vector<Vec2> positions;
};
// Names the case in test listings and failures.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.items << " items in " << c.columns << " columns";
}

class GridLayoutTest : public UiTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, GridFillsRowsOfEqualCellsCentredHorizontally) {
    const GridCase& c = GetParam();
    Node& grid = box("Grid", {0, 0}, {20, 10});
    auto& layout = grid.addComponent<ui::GridLayoutGroup>();
    layout.cellSize = {2, 2};
    layout.spacing = {1, 1};
    layout.columns = c.columns;
    for (int i = 0; i < c.items; ++i) box("Cell", {0, 0}, {2, 2}, &grid);
    step();
    // Stops the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(grid.childCount(), c.positions.size());
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
        const Vec3 p = grid.child(i)->localPosition();
        EXPECT_NEAR(p.x, c.positions[i].x, 1e-5f) << i;
        EXPECT_NEAR(p.y, c.positions[i].y, 1e-5f) << i;
    }
}

// Three cells of 2 with gaps of 1 are 8 wide, so centres run -3, 0, 3; the top edge is at 5, so
// rows are centred at 4, then 1. A short last row keeps the columns of the rows above. With fewer
// items than columns only the used ones count: two cells are 5 wide and sit at -1.5 and 1.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GridLayoutTest,
    ::testing::Values(GridCase{3, 5, {{-3, 4}, {0, 4}, {3, 4}, {-3, 1}, {0, 1}}},
                      GridCase{3, 2, {{-1.5f, 4}, {1.5f, 4}}},
                      GridCase{1, 3, {{0, 4}, {0, 1}, {0, -2}}}),
    [](const auto& info) {
        return std::to_string(info.param.items) + "ItemsIn" + std::to_string(info.param.columns) +
               "Columns";
    });

TEST_F(UiTest, AnimatorPlaysForItsLengthThenStops) {
    Node& n = box("Moving", {0, 0});
    std::vector<float> poses;
    // The callback receives the seconds played, so the node's x doubles as a reading of the
    // animation's clock.
    auto& anim = n.addComponent<ui::Animator>(
        [&](Node& node, float s) {
            poses.push_back(s);
            node.setLocalPosition({s, 0, 0});
        },
        0.5f);
    step(5);
    EXPECT_THAT(poses, IsEmpty());  // off until switched on
    EXPECT_FALSE(tree.busy());

    anim.setEnabled(true);
    EXPECT_EQ(n.localPosition().x, 0);
    step(15);
    EXPECT_NEAR(n.localPosition().x, 0.25f, 1e-4f);
    EXPECT_FALSE(anim.finished());
    EXPECT_TRUE(tree.busy());
    // 35 frames are about 0.58 s, past the end, yet the last pose has to be exactly the length of
    // 0.5.
    step(20);
    EXPECT_TRUE(anim.finished());
    EXPECT_EQ(n.localPosition().x, 0.5f);
    const std::size_t posed = poses.size();
    step(10);
    EXPECT_EQ(poses.size(), posed);  // no more steps once it is over
    EXPECT_FALSE(tree.busy());

    // Switching it on again plays it from the start.
    anim.setEnabled(false);
    // The node still stands at 0.5, so reading 0 before any frame shows that switching on applies
    // the first pose at once.
    anim.setEnabled(true);
    EXPECT_EQ(n.localPosition().x, 0);
    step(6);
    EXPECT_NEAR(n.localPosition().x, 0.1f, 1e-4f);
}

TEST_F(UiTest, LoopingAnimatorStartsOver) {
    Node& n = box("Spinning", {0, 0});
    auto& anim = n.addComponent<ui::Animator>(
        [](Node& node, float s) { node.setRotationY(s * 360); }, 0.5f, true);
    anim.setEnabled(true);
    // The 0.05 s beyond the length carries over into the next round instead of being dropped. A
    // looping animation does not finish, so the tree stays busy.
    step(33);  // 0.55 s
    EXPECT_FALSE(anim.finished());
    EXPECT_NEAR(anim.elapsed(), 0.05f, 1e-3f);
    EXPECT_TRUE(tree.busy());
}

}  // namespace
}  // namespace engine::test
