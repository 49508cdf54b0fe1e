/*
 * Opens the settings screen in a headless program and checks three toggles, their stored keys, the
 * captions and the way back to the menu. Each test fills the preferences first and opens the
 * screen afterwards, because the screen is expected to show what is stored at that moment. Taps go
 * in as pointer events at a node's screen position, frames are run by hand, and results are read
 * from both the nodes and the preferences. The translations are static and outlive a test, so the
 * fixture empties them on both sides of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "design/KlondikeSettingsScreen.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/clock/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "games/klondike/GamePref.h"
#include "i18n/Idioma.h"
#include "tools/AppContext.h"

namespace klondike {
namespace {

using engine::Node;
using engine::ui::Toggle;

// The settings screen as the program builds it, driven through the real frame loop.
class SettingsScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        i18n::Idioma::translations().clear();
        // Taps are turned into screen points through the camera, so it needs a size before the
        // first one.
        app.tree().camera().setScreenSize(1080, 1920);
    }
    void TearDown() override { i18n::Idioma::translations().clear(); }

    void open(const std::string& screen = "ConfigGameSceneZorarured") {
        app.tree().loadScreen(screen);
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.tree().runFrame(1.0 / 60);
    }
    // Throws on a wrong path, so the test fails with the path in its message instead of following
    // a null pointer.
    Node& at(const std::string& path) {
        Node* n = app.tree().findPath(path);
        if (!n) throw std::runtime_error("no node " + path);
        return *n;
    }
    Toggle& toggle(const std::string& row) {
        return *at("CanvasConfig/" + row).getComponent<Toggle>();
    }
    // A press and release on the node's centre, as a finger would.
    void tap(const std::string& path) {
        const engine::Vec2 p = app.tree().camera().worldToScreen(at(path).position());
        app.tree().input().pointerDown(p);
        app.tree().input().pointerUp(p);
        frames(1);
    }

    // Members are built in the order declared: app and prefs refer into this object, so it has to
    // come first.
    std::unique_ptr<tools::AppContext> program = tools::AppContext::headless(1);
    tools::AppContext& app = *program;
    engine::Prefs& prefs = app.prefs();
};

struct Row {
    const char* node;
    const char* key;
};
// The order counts: the columns of the stored values in the first test follow it.
const Row kRows[] = {{"ToggleSpanishCards", "spanishCards"},
                     {"ToggleDestapades3Cartes", "destapades3cartes"},
                     {"ToggleEasyMovements", "easyMovements"}};

TEST_F(SettingsScreenTest, TogglesShowTheStoredChoicesAndStoreNothingAtStart) {
    // The same screen drawn with every box ticked: showing a stored "off" then flips a toggle,
    // which stores nothing only when the listeners are attached afterwards.
    app.tree().registerScreen("TickedConfig", [](engine::SceneTree& tree, Node& root) {
        design::buildKlondikeSettingsScreen(tree, root);
        for (const Row& row : kRows)
            root.find(std::string("CanvasConfig/") + row.node)
                ->getComponent<Toggle>()
                ->setIsOnWithoutNotify(true);
    });
    // One column for each row of kRows: {1, 0, 1} stores the first and third keys. A 0 leaves its
    // key out altogether, so a missing key must show as off.
    const int stored[][3] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
    for (const char* screen : {"ConfigGameSceneZorarured", "TickedConfig"}) {
        for (const auto& values : stored) {
            prefs.deleteAll();
            for (int i = 0; i < 3; ++i)
                if (values[i]) prefs.setInt(kRows[i].key, 1);
            // Taken after the values are stored and before the screen opens, so a write made on
            // opening shows as a difference.
            const std::string before = prefs.toJson();
            open(screen);
            for (int i = 0; i < 3; ++i) {
                const std::string row = std::string("CanvasConfig/") + kRows[i].node;
                EXPECT_EQ(toggle(kRows[i].node).isOn(), values[i] == 1) << screen << " " << row;
                EXPECT_EQ(at(row + "/Checkmark").activeSelf(), values[i] == 1)
                    << screen << " " << row;
            }
            EXPECT_EQ(prefs.toJson(), before) << screen;
        }
    }
}

TEST_F(SettingsScreenTest, EachTapStoresItsChoiceAtOnceAndLeavesTheMode) {
    for (const Row& row : kRows) {
        prefs.deleteAll();
        GamePref::saveGameMode(prefs, GamePref::SPANISH_3);
        open();
        tap(std::string("CanvasConfig/") + row.node);
        // The default of -1 is neither choice, so a key that was never written cannot pass for on
        // or off.
        EXPECT_EQ(prefs.getInt(row.key, -1), 1) << row.node;
        for (const Row& other : kRows) {
            if (&other == &row) continue;
            EXPECT_FALSE(prefs.hasKey(other.key)) << row.node << " touched " << other.key;
        }
        EXPECT_EQ(prefs.getInt("game_mode", -1), GamePref::SPANISH_3);
        tap(std::string("CanvasConfig/") + row.node);
        EXPECT_EQ(prefs.getInt(row.key, -1), 0) << row.node;
        EXPECT_FALSE(toggle(row.node).isOn());
    }
}

TEST_F(SettingsScreenTest, CaptionsAreTranslatedAndBackOpensTheMenu) {
    prefs.setString(i18n::Idioma::IDIOMA, i18n::Idioma::RUSSIAN);
    i18n::Idioma::updateTranslations(prefs);
    open();
    const std::pair<const char*, const char*> captions[] = {
        {"TextTitle", "settings"},
        {"ToggleSpanishCards/Label", "spanish_cards"},
        {"ToggleDestapades3Cartes/Label", "turn_three_cards"},
        {"ToggleEasyMovements/Label", "easy_movements"},
        {"ButtonBack/Label", "back"}};
    for (const auto& [path, tag] : captions) {
        const std::string& shown =
            at(std::string("CanvasConfig/") + path).getComponent<engine::ui::Text>()->text();
        EXPECT_EQ(shown, i18n::Idioma::getText(prefs, tag)) << path;
        // Catches a tag shown in place of its translation, which the comparison above would let
        // through if getText returned the tag as well.
        EXPECT_NE(shown, tag) << path << " is untranslated";
    }
    tap("CanvasConfig/ButtonBack");
    frames(1);
    EXPECT_EQ(app.tree().activeScreen(), "MainSceneZorarured");
}

}  // namespace
}  // namespace klondike
