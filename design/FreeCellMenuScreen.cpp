#include "design/FreeCellMenuScreen.h"

#include <string>
#include <vector>

#include "design/CoinDesign.h"
#include "design/DialogsDesign.h"
#include "design/DropdownDesign.h"
#include "design/GameServicePanel.h"
#include "design/LanguageChooser.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/CoinsHelper.h"
#include "economy/DailyCoinsManager.h"
#include "economy/FullBanner.h"
#include "engine/Camera.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/freecell/GamePrefFreeCell.h"
#include "games/freecell/SceneManagerZarpoFreeCell.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "i18n/TextScript.h"
#include "shell/App.h"
#include "shell/Appear.h"
#include "shell/BackButton.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using klondike::SceneManagerZarpo;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kDarkInk = Color::rgb(0x23301f);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);

Text& label(Node& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize,
            Color color) {
    auto& t = placed(parent, name, at, size).addComponent<Text>("", fontSize, color);
    t.setWrap(false);
    return t;
}

// A record under its translated caption.
void record(Node& menu, const std::string& name, const char* tag, int value, float x) {
    label(menu, name + "Caption", {x, 3.6f, 0}, {9, 1.2f}, 0.85f, kSoftInk)
        .node()
        .addComponent<i18n::TextScript>(tag);
    Text& t = label(menu, name, {x, 2.2f, 0}, {9, 1.6f}, 1.4f, kInk);
    t.setText(std::to_string(value));
    t.setBold(true);
}

Button& plainButton(Node& menu, const std::string& name, const char* tag, Vec3 at, Vec2 size) {
    Node& b = placed(menu, name, at, size);
    b.addComponent<Image>("menu_button_dark");
    auto& button = b.addComponent<Button>();
    label(b, "Label", {0, 0.1f, 0}, {size.x - 1, size.y * 0.7f}, 1.05f, kInk)
        .node()
        .addComponent<i18n::TextScript>(tag);
    return button;
}
}  // namespace

void buildFreeCellMenuScreen(engine::SceneTree& tree, Node& root) {
    Node& menu = placed(root, "CanvasMenu", {0, 0, 0}, engine::Camera::kWorldSize);
    // Start-up first: the language is chosen before any text of the screen is translated.
    menu.addComponent<shell::App>().isDebugZarpo = false;
    auto& nav = menu.addComponent<freecell::SceneManagerZarpoFreeCell>();
    auto& games = menu.addComponent<SceneManagerZarpo>();
    // Back leads to the collection's home, the Klondike menu.
    menu.addComponent<shell::BackButton>();
    placed(menu, "Background", {0, 0, 0}, engine::Camera::kWorldSize)
        .addComponent<Image>("table_felt")
        .setRaycastTarget(false);

    economy::CoinsHelper& coins = coinCounter(menu, {6.2f, 18.3f, 0});
    menu.addComponent<economy::DailyCoinsManager>().coinsUpMeter =
        coins.TextCoins->node().parent()->find("ImageCoin");

    placed(menu, "ImageFan", {0, 14.6f, 0}, {9.0f, 4.2f})
        .addComponent<Image>("menu_fan")
        .setRaycastTarget(false);
    Text& title = label(menu, "TextTitle", {0, 11.2f, 0}, {21, 2.4f}, 2.1f, kInk);
    title.setText(tree.services().device().productName());
    title.setBold(true);
    label(menu, "TextGame", {0, 9.2f, 0}, {21, 1.6f}, 1.3f, Color::rgb(0xffd54a))
        .node()
        .addComponent<i18n::TextScript>("freecell");
    // The game service's panel, between the title and the records.
    gameServicePanel(placed(menu, "PlaceGameService", {0, 6.9f, 0}, {21, 2.2f}), {0, 0, 0});

    const engine::Prefs& prefs = tree.services().prefs();
    record(menu, "TextWinMatches", "games_won", freecell::GamePrefFreeCell::getWinMatches(prefs),
           -5);
    record(menu, "TextMaxPoints", "best_score", freecell::GamePrefFreeCell::getMaxPoints(prefs), 5);

    Node& play = placed(menu, "ButtonPlay", {0, -3.2f, 0}, {20.0f, 4.0f});
    play.addComponent<Image>("menu_button");
    play.addComponent<Button>().addListener([&nav] { nav.openScene(); });
    Text& caption = label(play, "Label", {0, 0.1f, 0}, {18, 2}, 1.5f, kDarkInk);
    caption.setBold(true);
    caption.node().addComponent<i18n::TextScript>("new_game");
    auto& appear = play.addComponent<shell::Appear>();
    appear.distance = {-24, 0, 0};
    appear.smoothTime = 0.18f;

    // The other games, each only once its menu exists.
    std::vector<int> others;
    for (int g : {SceneManagerZarpo::GAME_ZORARURED, SceneManagerZarpo::GAME_SPIDER})
        if (tree.hasScreen(SceneManagerZarpo::MainScenes[g])) others.push_back(g);
    const float slot = 20.0f / static_cast<float>(std::max<std::size_t>(others.size(), 1));
    float x = -10.0f + slot / 2;
    for (int g : others) {
        const char* tag = g == SceneManagerZarpo::GAME_SPIDER ? "spider" : "klondike";
        plainButton(menu, "ButtonGame" + std::to_string(g), tag, {x, -13.8f, 0},
                    {slot - 0.4f, 2.8f})
            .addListener([&games, g] { games.goToGame(g); });
        x += slot;
    }
    // Share, rate, report, more games, about and language, from the top-left corner.
    addDropdown(menu, true);
    placed(menu, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(menu, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // Over everything, the about box and the language chooser of the drop-down menu.
    addDialogs(root, false);
    buildLanguageChooser(*root.find("DialogsLibrary"), nullptr, nullptr);
}

}  // namespace design
