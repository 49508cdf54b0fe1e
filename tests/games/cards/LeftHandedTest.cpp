// The left-handed table: the stock (or what lies on its side) on the other side, as the dump
// shows it, in both window shapes; everything still inside the window, apart and clear of the
// banner; the keyboard's focus going through the piles in the new reading order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "games/cards/KeyTable.h"
#include "games/cards/KeyboardPlay.h"
#include "tests/design/ScreenCheck.h"
#include "tests/games/cards/WindowFit.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

using engine::Node;
using Json = nlohmann::json;

struct Side {
    const char* name;
    const char* screen;
    // What lies on the right of the top row for the right hand (the stock), and what lies on
    // its left; the left hand swaps them.
    const char* right;
    const char* left;
    // The pile Tab reaches first when the table is left-handed: the top row's leftmost.
    const char* firstLeftHanded;
    const char* firstRightHanded;
};

const Side kSides[] = {
    {"klondike", "GameSceneZorarured", "CanvasGame/Pilo12", "CanvasGame/Pilo07",
     "CanvasGame/Pilo12", "CanvasGame/Pilo07"},
    {"klondike_waste", "GameSceneZorarured", "CanvasGame/Pilo11", "CanvasGame/Pilo10",
     "CanvasGame/Pilo12", "CanvasGame/Pilo07"},
    {"freecell", "GameSceneFreeCell", "CanvasGame/PiloFinal00", "CanvasGame/PiloFreecell03",
     "CanvasGame/PiloFinal00", "CanvasGame/PiloFreecell00"},
    {"spider", "GameSceneSpider", "CanvasGame/PiloTapat", "CanvasGame/SlotPalsComplets", "", ""},
};

struct Case {
    Side side;
    engine::WindowSize size;
    bool leftHanded;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.side.name << (c.size.width > c.size.height ? " wide" : " tall")
        << (c.leftHanded ? " left-handed" : " right-handed");
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Side& s : kSides)
        for (const engine::WindowSize size : {kTall, kWide})
            for (const bool left : {false, true}) out.push_back({s, size, left});
    return out;
}

class LeftHanded : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        const engine::WindowSize size = GetParam().size;
        app_ = tools::AppContext::headless(5);
        app_->tree().setScreenSize(size.width, size.height);
        screen_ = std::make_unique<engine::HeadlessScreen>(size.width, size.height,
                                                           app_->pictures(), app_->text());
        run(std::string("set-int leftHanded ") + (GetParam().leftHanded ? "1" : "0") +
            "\nset-int destapades3cartes 1\nload " + GetParam().side.screen + "\nwait 8");
    }
    void run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        ASSERT_EQ(tools::ScriptRunner(*app_, *screen_, out, err).run(in, "test"), 0) << err.str();
        out_ = out.str();
    }
    // Where the dump puts the node at `path`, along the world's x axis.
    float dumpedX(const std::string& path) {
        run("dump");
        const Json dump = Json::parse(out_);
        for (const Json& node : dump["nodes"])
            if (node["path"] == path) return node["world"][0].get<float>();
        ADD_FAILURE() << "no " << path << " in the dump";
        return 0;
    }
    KeyTable& table() {
        for (auto& c : KeyboardPlay::find(app_->tree())->node().components())
            if (auto* t = dynamic_cast<KeyTable*>(c.get())) return *t;
        throw std::logic_error("no table");
    }

    std::unique_ptr<tools::AppContext> app_;
    std::unique_ptr<engine::HeadlessScreen> screen_;
    std::string out_;
};

TEST_P(LeftHanded, PutsTheStockSideOnTheOtherSide) {
    const Side& s = GetParam().side;
    const float right = dumpedX(s.right), left = dumpedX(s.left);
    if (GetParam().leftHanded) {
        EXPECT_LT(right, left) << s.right << " lies left of " << s.left;
    } else {
        EXPECT_GT(right, left) << s.right << " lies right of " << s.left;
    }
}

TEST_P(LeftHanded, KeepsEverythingInTheWindowApartAndClearOfTheBanner) {
    // The waste fanned three wide, toward the middle of the table.
    if (table().stockPile()) run("key s\nwait 2\nkey s\nwait 2");
    engine::SceneTree& tree = app_->tree();
    EXPECT_EQ(outsideTheWindow(tree), "");
    std::vector<const Node*> apart;
    for (const Node* pile : table().keyPiles()) apart.push_back(pile);
    // (The stock's count is a text: its letters are checked with the other texts below.)
    for (const char* name :
         {"HudPanel", "ButtonSound", "ButtonHint", "TextDeal", "ImageModeJoc", "SlotPalsComplets",
          "ButtonUndo", "ButtonRedo", "ButtonRestart", "ButtonNewDeal"})
        if (const Node* n = tree.findPath(std::string("CanvasGame/") + name)) apart.push_back(n);
    EXPECT_EQ(overlapping(apart), "");
    // No card of the fanned waste lies over the foundation beside it.
    if (const Node* waste = tree.findPath("CanvasGame/Pilo11")) {
        for (const Node* foundation :
             {tree.findPath("CanvasGame/Pilo07"), tree.findPath("CanvasGame/Pilo10")}) {
            for (const Node* card : waste->children()) {
                EXPECT_FALSE(overlap(card->worldRect(), foundation->worldRect()))
                    << card->name() << " over " << foundation->name();
            }
        }
    }
    for (const std::string& f : design::test::coverFaults(tree, app_->text())) ADD_FAILURE() << f;
    for (const std::string& f : design::test::textFaults(tree, app_->text())) ADD_FAILURE() << f;
}

TEST_P(LeftHanded, TabGoesThroughThePilesAsTheyLieNow) {
    KeyboardPlay& play = *KeyboardPlay::find(app_->tree());
    const auto piles = table().keyPiles();
    run("key tab");
    const Side& s = GetParam().side;
    const char* first = GetParam().leftHanded ? s.firstLeftHanded : s.firstRightHanded;
    if (*first) {
        EXPECT_EQ(
            engine::SceneTree::pathOf(*piles.at(static_cast<std::size_t>(play.focusedPile()))),
            first);
    }
    std::vector<int> seen{play.focusedPile()};
    for (std::size_t i = 1; i < piles.size(); ++i) {
        run("key tab");
        seen.push_back(play.focusedPile());
        const engine::Rect a = piles.at(static_cast<std::size_t>(seen[i - 1]))->worldRect();
        const engine::Rect b = piles.at(static_cast<std::size_t>(seen[i]))->worldRect();
        const bool sameRow = std::abs(a.y - b.y) < a.h / 2;
        EXPECT_TRUE(sameRow ? b.x > a.x : b.y < a.y)
            << piles[static_cast<std::size_t>(seen[i])]->name() << " after "
            << piles[static_cast<std::size_t>(seen[i - 1])]->name();
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(),
              static_cast<long>(piles.size()));
}

INSTANTIATE_TEST_SUITE_P(Tables, LeftHanded, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    std::string s = name.str();
    std::replace(s.begin(), s.end(), ' ', '_');
    std::replace(s.begin(), s.end(), '-', '_');
    return s;
});

}  // namespace
}  // namespace cards::test
