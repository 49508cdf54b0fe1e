// Keys: their names with modifiers, and delivery to the topmost handler that takes them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/FocusMark.h"
#include "engine/InputHandlers.h"
#include "engine/Keys.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// One spelling of a key press, the parts it must parse into, and the one name those parts are
// written back as.
struct NameCase {
    const char* text;
    Key key;
    char letter;
    bool ctrl, shift, alt;
    const char* canonical;
};

class KeyNames : public ::testing::TestWithParam<NameCase> {};

// Checks both directions: the text parses into the expected parts, the parts give the canonical
// name, and that name parses into an equal press again.
TEST_P(KeyNames, ParseAndNameAgree) {
    const NameCase& c = GetParam();
    // Asserted before it is dereferenced below, as an unparsable name gives an empty optional.
    const auto press = parseKeyPress(c.text);
    ASSERT_TRUE(press.has_value()) << c.text;
    EXPECT_EQ(press->key, c.key);
    EXPECT_EQ(press->letter, c.letter);
    EXPECT_EQ(press->ctrl, c.ctrl);
    EXPECT_EQ(press->shift, c.shift);
    EXPECT_EQ(press->alt, c.alt);
    EXPECT_EQ(keyPressName(*press), c.canonical);
    EXPECT_EQ(parseKeyPress(keyPressName(*press)), press);
}

// Letter case and the order of modifiers do not matter when parsing, but the name written back is
// lower case with ctrl before shift, so "Shift+Ctrl+Z" comes back as "ctrl+shift+z". "return" is a
// second spelling of "enter". The letter field holds a character for letters and digits and 0 for
// named keys.
INSTANTIATE_TEST_SUITE_P(
    Names, KeyNames,
    ::testing::Values(NameCase{"ctrl+z", Key::Letter, 'z', true, false, false, "ctrl+z"},
                      NameCase{"ctrl+shift+z", Key::Letter, 'z', true, true, false, "ctrl+shift+z"},
                      NameCase{"Shift+Ctrl+Z", Key::Letter, 'z', true, true, false, "ctrl+shift+z"},
                      NameCase{"ctrl+y", Key::Letter, 'y', true, false, false, "ctrl+y"},
                      NameCase{"f2", Key::F2, 0, false, false, false, "f2"},
                      NameCase{"F12", Key::F12, 0, false, false, false, "f12"},
                      NameCase{"shift+tab", Key::Tab, 0, false, true, false, "shift+tab"},
                      NameCase{"enter", Key::Enter, 0, false, false, false, "enter"},
                      NameCase{"return", Key::Enter, 0, false, false, false, "enter"},
                      NameCase{"space", Key::Space, 0, false, false, false, "space"},
                      NameCase{"escape", Key::Escape, 0, false, false, false, "escape"},
                      NameCase{"alt+left", Key::Left, 0, false, false, true, "alt+left"},
                      NameCase{"7", Key::Digit, '7', false, false, false, "7"},
                      NameCase{"q", Key::Letter, 'q', false, false, false, "q"}));

TEST(KeyNamesRefused, UnknownOrMalformed) {
    // In turn: nothing at all, a modifier without a key, an empty modifier, a repeated one, an
    // unknown one, two letters, a function key past F12, an unsupported sign, and a key placed
    // before its modifier.
    for (const char* text :
         {"", "ctrl+", "+z", "ctrl+ctrl+z", "hyper+z", "zz", "f13", "ctrl+?", "escape+ctrl"})
        EXPECT_FALSE(parseKeyPress(text).has_value()) << text;
}

// Writes down each key it is offered, whether or not it takes it, so the log shows how far a key
// travelled.
class KeyTaker : public ComponentOf<KeyTaker>, public KeyHandler {
  public:
    KeyTaker(Log& log, std::string id, bool takes)
        : log_(&log), id_(std::move(id)), takes_(takes) {}
    bool onKey(const KeyPress& key) override {
        log_->push_back(id_ + ":" + keyPressName(key));
        // True ends the delivery; false lets the key go on to the next handler below.
        return takes_;
    }

  private:
    // Points to the log of the fixture, shared by the takers of a test so that their entries show
    // the order of delivery.
    Log* log_;
    std::string id_;
    bool takes_;
};

class KeyDelivery : public TreeFixture {
  protected:
    // The name must be one that parses, since the optional is dereferenced unchecked. The tests
    // step the tree before they look at the result.
    void press(const char* name) { tree.input().keyPress(*parseKeyPress(name)); }
    Log keys;
};

// A node created later lies above its earlier siblings. "above" sees ctrl+z first and declines, so
// "below" gets it too; once "top" is there and takes f2, neither of the others hears of it.
TEST_F(KeyDelivery, TopmostFirstUntilOneTakesIt) {
    tree.root().createChild("Below").addComponent<KeyTaker>(keys, "below", true);
    tree.root().createChild("Above").addComponent<KeyTaker>(keys, "above", false);
    press("ctrl+z");
    step();
    EXPECT_THAT(keys, ElementsAre("above:ctrl+z", "below:ctrl+z"));
    keys.clear();
    tree.root().createChild("Top").addComponent<KeyTaker>(keys, "top", true);
    press("f2");
    step();
    EXPECT_THAT(keys, ElementsAre("top:f2"));
}

TEST_F(KeyDelivery, PlainEscapeIsTheBackKeyAndOthersSkipHiddenHandlers) {
    Node& hidden = tree.root().createChild("Hidden");
    hidden.addComponent<KeyTaker>(keys, "hidden", true);
    // An inactive node's handler would have taken the key, so its absence from the log shows that
    // it was not asked.
    hidden.setActive(false);
    tree.root().createChild("Shown").addComponent<KeyTaker>(keys, "shown", false);
    std::vector<bool> back;
    StepProbe& p = probe(tree.root().createChild("P"), "p");
    // Samples the back key on each frame, giving one entry for each step of the tree.
    p.onFrame = [&](StepProbe&) { back.push_back(tree.input().backKeyDown()); };
    press("escape");
    step();
    press("ctrl+escape");
    step();
    // Both presses reach the declining handler, but only Escape without a modifier counts as the
    // back key.
    EXPECT_THAT(back, ElementsAre(true, false));
    EXPECT_THAT(keys, ElementsAre("shown:escape", "shown:ctrl+escape"));
}

// A handler holding something Escape lets go of (a card picked up by keys) takes it; then it
// is no back key.
TEST_F(KeyDelivery, EscapeTakenByAHandlerIsNoBackKey) {
    tree.root().createChild("Holder").addComponent<KeyTaker>(keys, "holder", true);
    std::vector<bool> back;
    StepProbe& p = probe(tree.root().createChild("P"), "p");
    p.onFrame = [&](StepProbe&) { back.push_back(tree.input().backKeyDown()); };
    press("escape");
    step();
    // The same press as in the test above gives false here only because this handler takes it.
    EXPECT_THAT(back, ElementsAre(false));
    EXPECT_THAT(keys, ElementsAre("holder:escape"));
}

TEST_F(KeyDelivery, AnOverlayHoldingTheBackKeyHoldsTheKeyboard) {
    tree.root().createChild("Table").addComponent<KeyTaker>(keys, "table", true);
    int backs = 0;
    // Only the address matters: it names the holder of the back key, and the release must pass the
    // same one.
    const int owner = 0;
    tree.input().takeBackKey(&owner, [&] { ++backs; });
    press("ctrl+z");
    press("escape");
    step();
    // Neither key gets past the holder: ctrl+z is dropped, and Escape goes to the callback, which
    // runs once.
    EXPECT_THAT(keys, IsEmpty());
    EXPECT_EQ(backs, 1);
    tree.input().releaseBackKey(&owner);
    press("ctrl+z");
    step();
    EXPECT_THAT(keys, ElementsAre("table:ctrl+z"));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Menus by keyboard: the keys no screen took go between the buttons a press could reach, in
// reading order, and Enter presses the focused one.
class ButtonKeys : public TreeFixture {
  protected:
    // Makes a button with an image, so that it has something a press can hit, and logs its name
    // when clicked. The listener keeps the name pointer and a reference to the log, so both must
    // outlive the button; literals and the fixture's log do.
    ui::Button& button(const char* name, Vec2 at, Log& clicks) {
        Node& n = tree.root().createChild(name);
        n.setPosition({at.x, at.y, 0});
        n.setSize({3, 2});
        n.addComponent<ui::Image>("button");
        auto& b = n.addComponent<ui::Button>();
        b.addListener([&clicks, name] { clicks.push_back(name); });
        return b;
    }
    void press(const char* name) { tree.input().keyPress(*parseKeyPress(name)); }
    std::string focused() {
        auto marked = FocusMark::marked(tree);
        // No mark or several give a text such as "0 marked", which matches no button name and so
        // fails the comparison readably.
        return marked.size() == 1 ? marked[0]->name() : std::to_string(marked.size()) + " marked";
    }
    Log clicks;
};

// The buttons are created out of reading order on purpose, so the focus has to follow their
// positions. The cover sits at the same place as "Covered", is larger and is created later, so no
// press could reach that button.
TEST_F(ButtonKeys, TabGoesRowByRowSkipsWhatIsCoveredAndEnterPresses) {
    button("BottomLeft", {-4, -5}, clicks);
    button("TopRight", {4, 5}, clicks);
    button("TopLeft", {-4, 5}, clicks);
    button("Covered", {4, -5}, clicks);
    Node& cover = tree.root().createChild("Cover");
    cover.setPosition({4, -5, 0});
    cover.setSize({5, 4});
    cover.addComponent<ui::Image>("shade");
    step();
    Log order;
    for (const char* key : {"tab", "tab", "tab", "tab", "shift+tab", "left"}) {
        press(key);
        step();
        order.push_back(focused());
    }
    // Four tabs visit the three reachable buttons and wrap round to the first. Shift+tab wraps
    // backwards from there to the last, and left goes one further back.
    EXPECT_THAT(order, ElementsAre("TopLeft", "TopRight", "BottomLeft", "TopLeft", "BottomLeft",
                                   "TopRight"));
    press("enter");
    step();
    EXPECT_THAT(clicks, ElementsAre("TopRight"));
}

}  // namespace
}  // namespace engine::test
