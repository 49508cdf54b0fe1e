/*
 * Builds the Spider menu as a "CanvasMenu" node under the root and places it for the camera's
 * current layout. The buttons are wired to a navigation component on that node, which opens the
 * table in the chosen mode, while the dialogs hang under the root's "DialogsLibrary". Building
 * ends with layMenu, which finds the buttons by the names in kParts. A relay repeats only that
 * last step, so the menu must have been built first, and its nodes and listeners stay as they are.
 */
#include "design/SpiderMenuScreen.h"

#include <string>

#include "art/SpiderArt.h"
#include "design/CoinDesign.h"
#include "design/DealNumberDialog.h"
#include "design/DialogsDesign.h"
#include "design/DropdownDesign.h"
#include "design/GameServicePanel.h"
#include "design/LanguageChooser.h"
#include "design/MenuParts.h"
#include "design/Placement.h"
#include "economy/AdmobSmall.h"
#include "economy/FullBanner.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/cards/DealNumber.h"
#include "games/klondike/SceneManagerZarpo.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/ModeRecordSpider.h"
#include "games/spider/SceneManagerZarpoSpider.h"
#include "shell/BackButton.h"

namespace design {

using engine::Node;
using klondike::SceneManagerZarpo;
using spider::GamePrefSpider;
using spider::SceneManagerZarpoSpider;

namespace {
// These must match the names the nodes get below, where a game's button is "ButtonGame" plus its
// number. A game button listed here is absent while that game has no menu screen.
const MenuParts kParts{
    .body = {"ButtonMode0", "ButtonMode1", "ButtonMode2"},
    .lower = {"ButtonContinue", "ButtonGame0", "ButtonGame2", "ButtonStatistics",
              "ButtonDealNumber", "ToggleWinnable"},
};
}  // namespace

void relaySpiderMenuScreen(engine::SceneTree& tree, Node& root) {
    layMenu(root, kParts, tree.camera().layout(), tree.camera().worldSize());
}

void buildSpiderMenuScreen(engine::SceneTree& tree, Node& root) {
    Node& menu = placed(root, "CanvasMenu", {0, 0, 0}, engine::Camera::kWorldSize);
    // Added before the buttons because their listeners keep a reference to it.
    auto& nav = menu.addComponent<SceneManagerZarpoSpider>();
    // Back leads to the main menu, where the app starts.
    menu.addComponent<shell::BackButton>();
    menuHeader(tree, menu, "spider");
    coinCounter(menu, {0, 0, 0});
    gameServicePanel(placed(menu, "PlaceGameService", {0, 0, 0}, {21, 2.2f}), {0, 0, 0});

    // Indexed by the mode's own value, so the modes have to run from 0 to 2 in this order.
    static constexpr const char* kCaptions[] = {"mode_1_suit", "mode_2_suits", "mode_4_suits"};
    for (int mode : {GamePrefSpider::PALS_1, GamePrefSpider::PALS_2, GamePrefSpider::PALS_4}) {
        engine::ui::Text& record =
            menuModeButton(menu, mode, art::spiderModeName(mode), kCaptions[mode],
                           [&nav, mode] { nav.openScene(mode); });
        // The record component sits on the parent of the text that menuModeButton returns, and
        // learns its mode and text only from the two assignments below.
        auto& rec = record.node().parent()->addComponent<spider::ModeRecordSpider>();
        rec.mode = mode;
        rec.text = &record;
    }

    menuContinueButton(tree, menu, "spider", [&nav](int mode) { nav.openScene(mode); });
    // The other games, each only once its menu exists.
    for (int g : {SceneManagerZarpo::GAME_ZORARURED, SceneManagerZarpo::GAME_FREECELL})
        if (tree.hasScreen(SceneManagerZarpo::MainScenes[g]))
            menuPlainButton(menu, "ButtonGame" + std::to_string(g),
                            g == SceneManagerZarpo::GAME_ZORARURED ? "klondike" : "freecell")
                .addListener([&tree, g] { SceneManagerZarpo::goToGame(tree, g); });
    // Has to equal the screen name under which StatisticsScreen.cpp registers the Spider page.
    menuStatisticsButton(tree, menu, "StatisticsSpider");
    // Passed as a function, so the mode is read from the prefs at each call and not fixed when the
    // menu is built.
    menuDealNumberButton(menu,
                         [&tree] { return GamePrefSpider::getGameMode(tree.services().prefs()); });
    // One switch serves all three modes, so a single mode whose deals are proved fast is enough to
    // set this.
    bool provable = false;
    for (int mode : {GamePrefSpider::PALS_1, GamePrefSpider::PALS_2, GamePrefSpider::PALS_4})
        provable = provable || spider::CanvasGameSpider::provesDealsFast(mode);
    menuWinnableToggle(tree, menu, spider::CanvasGameSpider::kDealKey, provable);
    // Share, rate, report, more games, about and language, from the top-left corner.
    addDropdown(menu, false);
    placed(menu, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(menu, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // Over everything, the about box and the language chooser of the drop-down menu.
    addDialogs(root, false);
    // Looks up a node under the root, so it has to come after the dialogs are added.
    buildLanguageChooser(*root.find("DialogsLibrary"), nullptr, nullptr);
    DealNumberChoices deals;
    deals.maxNumber = cards::kMaxDealNumber;
    // Both lists are filled in step, so the same index in each means the same mode.
    for (int mode : {GamePrefSpider::PALS_1, GamePrefSpider::PALS_2, GamePrefSpider::PALS_4}) {
        deals.modePictures.push_back(art::spiderModeName(mode));
        deals.modeTags.emplace_back(kCaptions[mode]);
    }
    buildDealNumberDialog(
        *root.find("DialogsLibrary"), deals, [&nav, &tree](std::uint32_t number, int mode) {
            // The request is stored before the scene opens, so that it is already in the prefs
            // when the table starts.
            cards::requestDeal(tree.services().prefs(), spider::CanvasGameSpider::kDealKey, number);
            nav.openScene(mode);
        });
    layMenu(root, kParts, tree.camera().layout(), tree.camera().worldSize());
}

}  // namespace design
