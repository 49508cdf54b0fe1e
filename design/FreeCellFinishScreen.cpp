/*
 * Builds the screen that follows a FreeCell game and places it for an upright or a wide window.
 * Building makes the nodes at the origin, hands those that show results to CanvasFinishFreeCell
 * through its pointers and ties the buttons to its methods. One layout pass at the end then gives
 * the parts their places, and a change of layout runs that pass again. It finds the parts by name,
 * so the names used in building and in placing must agree.
 */
#include "design/FreeCellFinishScreen.h"

#include <string>

#include "design/CoinDesign.h"
#include "design/FinishParts.h"
#include "design/Placement.h"
#include "economy/CoinsHelper.h"
#include "economy/FullBanner.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/freecell/CanvasFinishFreeCell.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"
#include "i18n/TextScript.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;
using engine::ui::Text;
using freecell::CanvasFinishFreeCell;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);
// Dark, for the labels on the gold buttons.
constexpr Color kButtonInk = Color::rgb(0x3b2a00);

Text& text(Node& parent, const std::string& name, const std::string& s, Vec3 at, Vec2 size,
           float fontSize, Color color = kInk) {
    return placed(parent, name, at, size).addComponent<Text>(s, fontSize, color);
}

// A caption on the left of a row, its value on the right; returns the value.
Text& row(Node& panel, const std::string& name, const std::string& tag, float y) {
    // The caption's box reaches from -7.7 to 1.3 and the value's from 2.7 to 7.7, so the two never
    // meet and the row keeps equal margins in its panel.
    Text& caption = text(panel, name + "Caption", "", {-3.2f, y, 0}, {9, 1.4f}, 1.0f, kSoftInk);
    caption.setAlign(engine::TextAlign::Left);
    caption.node().addComponent<i18n::TextScript>(tag);
    Text& value = text(panel, name, "0", {5.2f, y, 0}, {5, 1.4f}, 1.2f);
    value.setBold(true);
    value.setAlign(engine::TextAlign::Right);
    return value;
}

// Where the screen's parts lie in one layout; the result rows lie within their panel, the same
// in both.
struct FinishDesign {
    Vec3 coins;
    Vec3 title;  // the game's name lies below it
    Vec3 panel;
    Vec3 bag;  // the coin count lies beside it
    Vec3 next;
    Vec3 share;
    Vec3 leaderboard;
    Vec3 achievements;
    Vec3 replay;
};

constexpr float kGameDrop = 2.4f;  // from the title to the game's name

// Upright: one column, the two service buttons side by side above the banner.
constexpr FinishDesign kPortrait{
    .coins = {7.9f, 18.0f, 0},
    .title = {0, 13.8f, 0},
    .panel = {0, 4.6f, 0},
    .bag = {-1.6f, -4.4f, 0},
    .next = {0, -8.8f, 0},
    .share = {0, -12.0f, 0},
    .leaderboard = {-5.1f, -15.2f, 0},
    .achievements = {5.1f, -15.2f, 0},
    .replay = {0, -18.2f, 0},
};

// Wide: the title and the result on the left, the coins won and the buttons on the right.
constexpr FinishDesign kLandscape{
    .coins = {16.4f, 9.6f, 0},
    .title = {-9.2f, 8.2f, 0},
    .panel = {-9.2f, -3.2f, 0},
    .bag = {7.3f, 4.6f, 0},
    .next = {10.25f, 0.6f, 0},
    .share = {10.25f, -2.9f, 0},
    .leaderboard = {5.4f, -6.4f, 0},
    .achievements = {15.1f, -6.4f, 0},
    .replay = {10.25f, -9.5f, 0},
};

// Any layout but Landscape gets the upright design.
const FinishDesign& designFor(engine::Layout layout) {
    return layout == engine::Layout::Landscape ? kLandscape : kPortrait;
}

// The name must belong to a node already under `screen`, since the result of the search is used
// directly.
void at(Node& screen, const std::string& name, Vec3 p) {
    screen.find(name)->setLocalPosition(p);
}

// Sets places outright rather than shifting them, so it can run again on a live screen with the
// same result. The rows need no mention, as they move with their panel.
void layFinish(Node& screen, const FinishDesign& d, Vec2 world) {
    screen.setSize(world);
    // The felt takes the camera's world size, so that it still fills the window after a turn.
    screen.find("Background")->setSize(world);
    at(screen, "CoinsCounter", d.coins);
    at(screen, "TextTitle", d.title);
    // The name hangs from the title: upright at 13.8 - 2.4 = 11.4, wide at 8.2 - 2.4 = 5.8.
    at(screen, "TextGame", d.title - Vec3{0, kGameDrop, 0});
    at(screen, "PanelResult", d.panel);
    at(screen, "PaquetCoin", d.bag);
    // These two follow the bag: upright, with the bag at (-1.6, -4.4), the coins' point lies at
    // (-1.6, -4.0) and the count at (2.4, -4.4).
    at(screen, "CoinsNewCoins", d.bag + Vec3{0, 0.4f, 0});
    at(screen, "TextNCoins", d.bag + Vec3{4.0f, 0, 0});
    at(screen, "ButtonSiguiente", d.next);
    at(screen, "ButtonShare", d.share);
    at(screen, "ButtonLeaderBoard", d.leaderboard);
    at(screen, "ButtonAchievements", d.achievements);
    at(screen, "ButtonReplay", d.replay);
}

}  // namespace

void buildFreeCellFinishScreen(engine::SceneTree& tree, Node& root) {
    Node& screen = placed(root, "CanvasFinish", {0, 0, 0}, engine::Camera::kWorldSize);
    // The button listeners below hold this component by reference; it hangs on the canvas that
    // also carries the buttons.
    auto& finish = screen.addComponent<CanvasFinishFreeCell>();
    // A back button with no scene of its own leads to the Klondike menu, so FreeCell's menu is
    // named here.
    screen.addComponent<shell::BackButton>().scene =
        freecell::SceneManagerZarpoFreeCell::MainSceneFreeCell;
    placed(screen, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);

    economy::CoinsHelper& coins = coinCounter(screen, {0, 0, 0});
    // The counter's picture is reached from its text through their common parent.
    finish.coinsUpMeter = coins.TextCoins->node().parent()->find("ImageCoin");

    Node& title = placed(screen, "TextTitle", {0, 0, 0}, {21.5f, 3});
    title.addComponent<Text>("", 1.9f, kInk).setBold(true);
    title.addComponent<i18n::TextScript>("congratulations");
    text(screen, "TextGame", "", {0, 0, 0}, {20, 1.6f}, 1.2f, kSoftInk)
        .node()
        .addComponent<i18n::TextScript>("freecell");

    Node& panel = placed(screen, "PanelResult", {0, 0, 0}, {19.5f, 10.5f});
    panel.addComponent<Image>("hud_panel").setRaycastTarget(false);
    // The rows stand 1.9 apart and are 1.4 high, which leaves 0.5 between them; the outer ones end
    // at 4.5 above and below the centre, inside the panel's half height of 5.25.
    finish.textNPoints = &row(panel, "TextNPoints", "points", 3.8f);
    finish.textNMovements = &row(panel, "TextNMovements", "movements", 1.9f);
    finish.textNTime = &row(panel, "TextNTime", "time", 0);
    finish.textFinish = &row(panel, "TextFinish", "games_won", -1.9f);
    finish.textBestPoints = &row(panel, "TextBestPoints", "best_score", -3.8f);
    // A row starts at "0", which would not read as a clock.
    finish.textNTime->setText("00:00");

    // The bag the coins leave from, with the count still to fly.
    Node& bag = placed(screen, "PaquetCoin", {0, 0, 0}, {3.6f, 3.6f});
    bag.addComponent<Image>("coin_bag").setRaycastTarget(false);
    finish.paquetCoin = &bag;
    // Has no picture: it only marks a point, a little above the middle of the bag once placed.
    finish.coinsNewCoins = &placed(screen, "CoinsNewCoins", {0, 0, 0}, {1.2f, 1.2f});
    finish.textCoins = &text(screen, "TextNCoins", "+10", {0, 0, 0}, {4, 2}, 1.8f);
    finish.textCoins->setBold(true);

    finishButton(screen, "ButtonSiguiente", "next_game", "button_gold", {0, 0, 0}, {12, 2.8f},
                 1.05f, kButtonInk)
        .addListener([&finish] { finish.buttonClickSiguiente(); });
    finishButton(screen, "ButtonShare", "share", "button_gold", {0, 0, 0}, {12, 2.4f}, 1.05f,
                 kButtonInk)
        .addListener([&finish] { finish.sharePoints(); });
    finishButton(screen, "ButtonLeaderBoard", "leaderboard", "button_gold", {0, 0, 0}, {9.6f, 2.4f},
                 1.05f, kButtonInk)
        .addListener([&finish] { finish.openLeaderBoard(); });
    finishButton(screen, "ButtonAchievements", "achievements", "button_gold", {0, 0, 0},
                 {9.6f, 2.4f}, 1.05f, kButtonInk)
        .addListener([&finish] { finish.openAchivements(); });
    // The key has to be the one the table and the menu's deal dialog use, or the number would be
    // read from and requested for another game.
    finishReplayButton(
        tree, screen, freecell::CanvasGameFreeCell::kDealKey,
        [&finish] { finish.buttonClickSiguiente(); }, "button_gold", {12, 2.4f}, 1.05f, kButtonInk);
    // Without size or picture, this node only carries its component, and the layout pass leaves it
    // alone.
    placed(screen, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // Comes last because the pass looks up every part by name, the replay button included, even
    // when that one is switched off.
    layFinish(screen, designFor(tree.camera().layout()), tree.camera().worldSize());
}

// Does nothing when the root holds no finish canvas.
void relayFreeCellFinishScreen(engine::SceneTree& tree, Node& root) {
    if (Node* screen = root.find("CanvasFinish"))
        layFinish(*screen, designFor(tree.camera().layout()), tree.camera().worldSize());
}

}  // namespace design
