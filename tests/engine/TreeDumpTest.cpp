// The tree dump: one JSON document with every node's documented fields, in drawing order.
#include "engine/TreeDump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/DumpFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Json = nlohmann::json;

// An element the dump has never heard of: it adds its own key, and tries to replace one.
class Gauge : public ComponentOf<Gauge> {
  public:
    // Quarters are exact in binary, so this value and the 0.75 a test sets compare equal after the
    // trip through JSON text.
    double level = 0.25;
    void describe(DumpFields& f) const override {
        f.set("level", level);
        // This value is expected to be dropped: a node carrying the component still reads back its
        // own name.
        f.set("name", "not the node's name");
    }
};

// Compared position by position, so a key added, dropped or moved in the dump fails the tests. A
// key that a component brings itself comes after components.
const std::vector<std::string> kKeys = {"path",  "name",         "tag",  "active",    "visible",
                                        "world", "rotation",     "size", "picture",   "tint",
                                        "text",  "interactable", "on",   "components"};

std::vector<std::string> keysOf(const std::string& object) {
    // Parsed with key order kept: the order is part of the format.
    std::vector<std::string> keys;
    // Held in a named variable because items() only refers to the object; looping over items() of
    // a temporary would read a destroyed one.
    const auto parsed = nlohmann::ordered_json::parse(object);
    for (const auto& [k, v] : parsed.items()) keys.push_back(k);
    return keys;
}

class TreeDumpTest : public TreeFixture {
  protected:
    // The base fixture is built first, so the tree and its camera exist by the time the screen is
    // loaded here.
    TreeDumpTest() {
        loadNow("Table", [](SceneTree&, Node& root) {
            Node& panel = root.createChild("Panel");
            panel.setTag("ui");
            panel.setLocalPosition({1, 2, 3});
            // The scale doubles the 3 by 4 size set below, which is why the dump is expected to
            // say 6 by 8.
            panel.setLocalScale({2, 2, 1});
            panel.setRotationY(30);
            panel.setSize({3, 4});
            panel.addComponent<ui::Image>("felt", Color{1, 0.5f, 0.25f, 1});
            // Two siblings share this name on purpose: the first keeps the plain path Panel/Item
            // and the second becomes Panel/Item[1].
            Node& first = panel.createChild("Item");
            first.setLocalPosition({1, 0, 0});
            Node& second = panel.createChild("Item");
            second.setActive(false);
            // Deep stays active itself below an inactive parent, which separates the active field
            // from visible. Its picture is switched off as well, so the picture field has to
            // ignore it.
            second.createChild("Deep").addComponent<ui::Image>("hidden").setEnabled(false);
            Node& button = root.createChild("Button");
            button.addComponent<ui::Image>("button");
            button.addComponent<ui::Button>().setInteractable(false);
            root.createChild("Toggle").addComponent<ui::Toggle>().setIsOnWithoutNotify(true);
            // The quotation marks in the name and the non-ASCII text must come back unchanged
            // after JSON escaping and parsing.
            root.createChild("Say \"hi\"")
                .addComponent<ui::Text>("Pусский · ไทย", 1, Color::black());
        });
        tree.persistentRoot().createChild("Kept");
        step(3);
    }

    Json dump() const { return Json::parse(dumpTree(tree)); }

    // The dumped node with this path.
    static const Json& node(const Json& d, const std::string& path) {
        // The result refers into d, so a caller keeps the dump in a variable first; a reference
        // bound to node(dump(), path) would dangle.
        for (const Json& n : d.at("nodes"))
            if (n.at("path") == path) return n;
        // GoogleTest reports the exception as a failure of the running test, with the missing path
        // in the message.
        throw std::out_of_range("no dumped node " + path);
    }
};

TEST_F(TreeDumpTest, IsOneLineOfJsonWithScreenTimeAndNodesInDrawingOrder) {
    const std::string text = dumpTree(tree);
    // Searched in the raw text, before parsing: a line break inside a string value would be
    // escaped, so this finds only real breaks.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Json d = Json::parse(text);
    EXPECT_EQ(d.at("screen"), "Table");
    EXPECT_NEAR(d.at("time").get<double>(), tree.time(), 1e-9);
    std::vector<std::string> paths;
    for (const Json& n : d.at("nodes")) paths.push_back(n.at("path"));
    // Inactive nodes are listed too; the persistent root's come after the screen's.
    EXPECT_THAT(paths, ElementsAre("Panel", "Panel/Item", "Panel/Item[1]", "Panel/Item[1]/Deep",
                                   "Button", "Toggle", "Say \"hi\"", "Kept"));
}

TEST_F(TreeDumpTest, NodeFieldsMatchTheTree) {
    const Json d = dump();
    const Json& panel = node(d, "Panel");
    EXPECT_EQ(panel.at("name"), "Panel");
    EXPECT_EQ(panel.at("tag"), "ui");
    EXPECT_EQ(panel.at("active"), true);
    EXPECT_EQ(panel.at("visible"), true);
    // nlohmann compares numbers by value, so these integers match whether the dump writes 1 or
    // 1.0.
    EXPECT_EQ(panel.at("world"), Json::parse("[1,2,3]"));
    EXPECT_NEAR(panel.at("rotation").get<double>(), 30, 1e-5);
    EXPECT_EQ(panel.at("size"), Json::parse("[6,8]"));  // in world units
    EXPECT_EQ(panel.at("picture"), "felt");
    EXPECT_EQ(panel.at("tint"), Json::parse("[1,0.5,0.25,1]"));
    // A field that does not apply is null, not left out: at() would throw if the key were missing.
    EXPECT_TRUE(panel.at("text").is_null());
    EXPECT_TRUE(panel.at("interactable").is_null());
    EXPECT_TRUE(panel.at("on").is_null());
    EXPECT_EQ(panel.at("components"), Json::parse(R"(["Image"])"));

    const Json& item = node(d, "Panel/Item");
    // Panel's scale and rotation both act on this child, so the expected point is taken from the
    // tree, with a tolerance, instead of being worked out by hand.
    const Vec3 w = tree.findPath("Panel/Item")->position();
    ASSERT_EQ(item.at("world").size(), 3u);
    const float expected[] = {w.x, w.y, w.z};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(item.at("world")[i].get<double>(), expected[i], 1e-5);
    EXPECT_TRUE(item.at("picture").is_null());
    // No components gives an empty array, unlike the single-valued fields, which give null.
    EXPECT_EQ(item.at("components"), Json::array());

    const Json& hidden = node(d, "Panel/Item[1]");
    EXPECT_EQ(hidden.at("active"), false);
    EXPECT_EQ(hidden.at("visible"), false);
    const Json& deep = node(d, "Panel/Item[1]/Deep");
    // active is the node's own flag, while visible also needs its ancestors to be active.
    EXPECT_EQ(deep.at("active"), true);
    EXPECT_EQ(deep.at("visible"), false);
    EXPECT_TRUE(deep.at("picture").is_null());  // its picture is switched off

    const Json& button = node(d, "Button");
    EXPECT_EQ(button.at("interactable"), false);
    // Component names are listed in the order they were added.
    EXPECT_EQ(button.at("components"), Json::parse(R"(["Image","Button"])"));
    EXPECT_EQ(node(d, "Toggle").at("on"), true);
    // Toggles have an interactable setting too, but the dump fills this field from buttons and
    // leaves it null here.
    EXPECT_TRUE(node(d, "Toggle").at("interactable").is_null());

    const Json& text = node(d, "Say \"hi\"");
    EXPECT_EQ(text.at("name"), "Say \"hi\"");
    EXPECT_EQ(text.at("text"), "Pусский · ไทย");
    EXPECT_EQ(text.at("tint"), Json::parse("[0,0,0,1]"));
}

// No frame runs between the changes and the dump, so the dump has to read the live tree, not a
// state stored by the last frame.
TEST_F(TreeDumpTest, FollowsChangesToTheTree) {
    tree.findPath("Button")->getComponent<ui::Button>()->setInteractable(true);
    tree.findPath("Panel/Item[1]")->setActive(true);
    // Panel moves behind its siblings, which leaves Button first in drawing order.
    tree.findPath("Panel")->setAsLastSibling();
    const Json d = dump();
    EXPECT_EQ(node(d, "Button").at("interactable"), true);
    EXPECT_EQ(node(d, "Panel/Item[1]/Deep").at("visible"), true);
    EXPECT_EQ(d.at("nodes")[0].at("path"), "Button");
}

TEST_F(TreeDumpTest, EveryNodeHasTheKnownKeysInTheirOrder) {
    // ordered_json keeps the text's order, which Json (sorted) would hide.
    const auto d = nlohmann::ordered_json::parse(dumpTree(tree));
    for (const auto& n : d.at("nodes"))
        EXPECT_THAT(keysOf(n.dump()), ElementsAreArray(kKeys)) << n.at("path");
}

TEST_F(TreeDumpTest, ANewElementAppendsItsKeyAndCannotReplaceKnownOnes) {
    Node& gauge = tree.root().createChild("Gauge");
    // Differs from the default of 0.25, so the check proves that this instance was asked.
    gauge.addComponent<Gauge>().level = 0.75;
    std::vector<std::string> expected = kKeys;
    expected.push_back("level");
    EXPECT_THAT(keysOf(dumpNode(gauge)), ElementsAreArray(expected));
    const Json d = dump();
    EXPECT_EQ(node(d, "Gauge").at("level"), 0.75);
    EXPECT_EQ(node(d, "Gauge").at("name"), "Gauge");
    EXPECT_EQ(node(d, "Gauge").at("components"), Json::parse(R"(["Gauge"])"));
}

// Both sides are compared as parsed values, so key order plays no part here; the key tests cover
// that.
TEST_F(TreeDumpTest, OneNodesDumpIsItsEntryInTheTreesDump) {
    const Json d = dump();
    for (const char* path : {"Panel", "Button", "Toggle", "Say \"hi\""})
        EXPECT_EQ(Json::parse(dumpNode(*tree.findPath(path))), node(d, path)) << path;
}

// The first component of a kind speaks for the node, and a picture's tint outranks a text's
// colour whatever order they were added in.
TEST_F(TreeDumpTest, FirstElementOfAKindAndThePictureDecide) {
    Node& label = tree.root().createChild("Label");
    label.addComponent<ui::Text>("caption", 1, Color{0, 0, 1, 1});
    label.addComponent<ui::Image>("plate", Color{0.5f, 0.5f, 0.5f, 1});
    // Added after plate, so neither its name nor its black tint may show up.
    label.addComponent<ui::Image>("second", Color::black());
    Node& off = tree.root().createChild("Off");
    // A switched-off first picture still counts as the first: picture becomes null and does not
    // fall through to the enabled second one.
    off.addComponent<ui::Image>("first").setEnabled(false);
    off.addComponent<ui::Image>("second");
    const Json d = dump();
    EXPECT_EQ(node(d, "Label").at("picture"), "plate");
    EXPECT_EQ(node(d, "Label").at("tint"), Json::parse("[0.5,0.5,0.5,1]"));
    EXPECT_EQ(node(d, "Label").at("text"), "caption");
    EXPECT_TRUE(node(d, "Off").at("picture").is_null());
    EXPECT_EQ(node(d, "Off").at("tint"), Json::parse("[1,1,1,1]"));
}

TEST_F(TreeDumpTest, BadTextAndNonFiniteNumbersStillGiveValidJson) {
    // The byte ff never occurs in valid UTF-8, and c3 below starts a two-byte character that is
    // cut off. Each is expected to come back as the replacement character U+FFFD, whose bytes are
    // EF BF BD.
    Node& odd = tree.root().createChild("bad\xff");
    // JSON has no form for NaN, so that coordinate alone turns into null and its neighbours keep
    // their values.
    odd.setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 1, 0});
    odd.addComponent<ui::Text>(std::string("cut \xc3"));
    const Json d = dump();  // throws on invalid JSON
    // The path gets the same replacement as the name, so the node has to be looked up by the
    // repaired text.
    const Json& n = node(d, "bad\xEF\xBF\xBD");
    EXPECT_EQ(n.at("name"), "bad\xEF\xBF\xBD");
    EXPECT_EQ(n.at("text"), "cut \xEF\xBF\xBD");
    EXPECT_TRUE(n.at("world")[0].is_null());
    EXPECT_EQ(n.at("world")[1], 1);
}

}  // namespace
}  // namespace engine::test
