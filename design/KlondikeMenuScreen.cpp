#include "design/KlondikeMenuScreen.h"

#include <string>
#include <vector>

#include "art/TableArt.h"
#include "design/CoinDesign.h"
#include "design/DealNumberDialog.h"
#include "design/DialogsDesign.h"
#include "design/DropdownDesign.h"
#include "design/GameServicePanel.h"
#include "design/LanguageChooser.h"
#include "design/MenuParts.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/CoinsHelper.h"
#include "economy/DailyCoinsManager.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/cards/DealNumber.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/ModeRecord.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "shell/App.h"
#include "shell/BackButton.h"

namespace design {

using engine::Node;
using klondike::GamePref;
using klondike::SceneManagerZarpo;

namespace {
const MenuParts kParts{
    .body = {"ButtonMode0", "ButtonMode1", "ButtonMode2", "ButtonMode3"},
    .lower = {"ButtonContinue", "ButtonGame1", "ButtonGame2", "ButtonSettings", "ButtonStatistics",
              "ButtonDealNumber", "ToggleWinnable"},
};
}  // namespace

void relayKlondikeMenuScreen(engine::SceneTree& tree, Node& root) {
    layMenu(root, kParts, tree.camera().layout(), tree.camera().worldSize());
}

void buildKlondikeMenuScreen(engine::SceneTree& tree, Node& root) {
    Node& menu = placed(root, "CanvasMenu", {0, 0, 0}, engine::Camera::kWorldSize);
    // Start-up first: the language is chosen before any text of the screen is translated.
    menu.addComponent<shell::App>().isDebugZarpo = false;
    auto& nav = menu.addComponent<SceneManagerZarpo>();
    menu.addComponent<shell::BackButton>().isQuitOnBack = true;
    menuHeader(tree, menu, "klondike");

    // Top bar: the drop-down menu's button takes the left corner.
    economy::CoinsHelper& coins = coinCounter(menu, {0, 0, 0});
    menu.addComponent<economy::DailyCoinsManager>().coinsUpMeter =
        coins.TextCoins->node().parent()->find("ImageCoin");
    menuShopButton(tree, menu);
    // The game service's panel goes between the title and the modes.
    gameServicePanel(placed(menu, "PlaceGameService", {0, 0, 0}, {21, 2.2f}), {0, 0, 0});

    static constexpr const char* kCaptions[] = {"mode_spanish_1", "mode_spanish_3", "mode_pocker_1",
                                                "mode_pocker_3"};
    for (int mode = GamePref::SPANISH_1; mode <= GamePref::POCKER_3; ++mode) {
        const bool spanish = mode == GamePref::SPANISH_1 || mode == GamePref::SPANISH_3;
        const int cards = mode == GamePref::SPANISH_3 || mode == GamePref::POCKER_3 ? 3 : 1;
        engine::ui::Text& record =
            menuModeButton(menu, mode, art::modeName(spanish, cards), kCaptions[mode],
                           [&nav, mode] { nav.openScene(mode); });
        auto& rec = record.node().parent()->addComponent<klondike::ModeRecord>();
        rec.mode = mode;
        rec.text = &record;
    }

    menuContinueButton(tree, menu, "klondike", [&nav](int mode) { nav.openScene(mode); });
    // The other games, each only once its menu exists.
    for (int g : {SceneManagerZarpo::GAME_SPIDER, SceneManagerZarpo::GAME_FREECELL})
        if (tree.hasScreen(SceneManagerZarpo::MainScenes[g]))
            menuPlainButton(menu, "ButtonGame" + std::to_string(g),
                            g == SceneManagerZarpo::GAME_SPIDER ? "spider" : "freecell")
                .addListener([&nav, g] { nav.goToGame(g); });
    menuPlainButton(menu, "ButtonSettings", "settings", "gear").addListener([&nav] {
        nav.openSceneConfig();
    });
    menuStatisticsButton(tree, menu, "StatisticsKlondike");
    menuDealNumberButton(menu, [&tree] { return GamePref::getGameMode(tree.services().prefs()); });
    menuWinnableToggle(tree, menu, klondike::CanvasGame::kDealKey, true);
    // Share, rate, report, more games, about and language: the drop-down menu, over the rest.
    addDropdown(menu, true);

    // The banner at the bottom, below every button, and the interstitials.
    placed(menu, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(menu, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // The dialogs over everything: the about box and the language chooser for the drop-down
    // menu, the developer's messages and the rate prompt on their own, as each start of the
    // menu counts.
    addDialogs(root);
    buildLanguageChooser(*root.find("DialogsLibrary"), nullptr, nullptr);
    DealNumberChoices deals;
    deals.maxNumber = cards::kMaxDealNumber;
    for (int mode = GamePref::SPANISH_1; mode <= GamePref::POCKER_3; ++mode) {
        deals.modePictures.push_back(
            art::modeName(mode <= GamePref::SPANISH_3, mode % 2 == 0 ? 1 : 3));
        deals.modeTags.emplace_back(kCaptions[mode]);
    }
    buildDealNumberDialog(
        *root.find("DialogsLibrary"), deals, [&nav, &tree](std::uint32_t number, int mode) {
            cards::requestDeal(tree.services().prefs(), klondike::CanvasGame::kDealKey, number);
            nav.openScene(mode);
        });
    layMenu(root, kParts, tree.camera().layout(), tree.camera().worldSize());
}

}  // namespace design
