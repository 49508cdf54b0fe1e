/*
 * Builds the FreeCell menu and places it for the window's layout. Two scene managers sit on its
 * canvas: one opens the FreeCell table, the other leads to the menus of the other games. The
 * records are read from the preferences during building, and a deal chosen by number travels to
 * the table through the preferences too. The dialogs hang beside the canvas under the root, and a
 * final layout pass, the same one a change of layout repeats, puts the parts in place.
 */
#include "design/FreeCellMenuScreen.h"

#include <string>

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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/DealNumber.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/FreeCellDeals.h"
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
using engine::ui::Text;
using klondike::SceneManagerZarpo;

namespace {
constexpr Color kInk = Color::rgb(0xfdfbf5);
constexpr Color kDarkInk = Color::rgb(0x23301f);
constexpr Color kSoftInk = Color::rgb(0xcfe6d6);

// These are node names for the layout pass, so a renamed button must be renamed here as well. The
// buttons of the other games are built only when their screens exist, so a name in this list may
// have no node.
const MenuParts kParts{
    .body = {"Records", "ButtonPlay"},
    .lower = {"ButtonContinue", "ButtonGame0", "ButtonGame1", "ButtonStatistics",
              "ButtonDealNumber", "ToggleWinnable"},
};

// A record under its translated caption, inside the records' block.
void record(Node& block, const std::string& name, const char* tag, int value, float x) {
    // Created empty; the translation script supplies the words for `tag`.
    menuLabel(block, name + "Caption", {x, 0.7f, 0}, {9, 1.2f}, 0.85f, kSoftInk)
        .node()
        .addComponent<i18n::TextScript>(tag);
    Text& t = menuLabel(block, name, {x, -0.7f, 0}, {9, 1.6f}, 1.4f, kInk);
    // Written once, so the figure is the one that held when the screen was built.
    t.setText(std::to_string(value));
    t.setBold(true);
}
}  // namespace

// Moves what is already there and builds nothing; records and listeners stay as they are.
void relayFreeCellMenuScreen(engine::SceneTree& tree, Node& root) {
    layMenu(root, kParts, tree.camera().layout(), tree.camera().worldSize());
}

void buildFreeCellMenuScreen(engine::SceneTree& tree, Node& root) {
    Node& menu = placed(root, "CanvasMenu", {0, 0, 0}, engine::Camera::kWorldSize);
    // Start-up first: the language is chosen before any text of the screen is translated.
    menu.addComponent<shell::App>().isDebugZarpo = false;
    // Both managers are held by reference in the listeners below, so they are added before any
    // button.
    auto& nav = menu.addComponent<freecell::SceneManagerZarpoFreeCell>();
    auto& games = menu.addComponent<SceneManagerZarpo>();
    // Back leads to the collection's home, the Klondike menu.
    menu.addComponent<shell::BackButton>();
    menuHeader(tree, menu, "freecell");

    economy::CoinsHelper& coins = coinCounter(menu, {0, 0, 0});
    // The daily coins get the picture beside the counter's text as their target, found through the
    // parent the two share.
    menu.addComponent<economy::DailyCoinsManager>().coinsUpMeter =
        coins.TextCoins->node().parent()->find("ImageCoin");
    // The game service's panel, between the title and the records.
    gameServicePanel(placed(menu, "PlaceGameService", {0, 0, 0}, {21, 2.2f}), {0, 0, 0});

    const engine::Prefs& prefs = tree.services().prefs();
    // The two records are centred at -5 and 5 with boxes 9 wide, so they span -9.5 to -0.5 and 0.5
    // to 9.5 within the block's 20 units.
    Node& records = placed(menu, "Records", {0, 0, 0}, {20.0f, 3.8f});
    record(records, "TextWinMatches", "games_won", freecell::GamePrefFreeCell::getWinMatches(prefs),
           -5);
    record(records, "TextMaxPoints", "best_score", freecell::GamePrefFreeCell::getMaxPoints(prefs),
           5);

    Node& play = placed(menu, "ButtonPlay", {0, 0, 0}, {20.0f, 3.8f});
    play.addComponent<engine::ui::Image>("menu_button");
    play.addComponent<engine::ui::Button>().addListener([&nav] { nav.openScene(); });
    Text& caption = menuLabel(play, "Label", {0, 0.1f, 0}, {18, 2}, 1.5f, kDarkInk);
    caption.setBold(true);
    caption.node().addComponent<i18n::TextScript>("new_game");
    auto& appear = play.addComponent<shell::Appear>();
    appear.distance = {-24, 0, 0};
    appear.smoothTime = 0.18f;

    // The callback is handed a number that FreeCell has no use for: its table is opened the same
    // way whatever the value.
    menuContinueButton(tree, menu, "freecell", [&nav](int) { nav.openScene(); });
    // The other games, each only once its menu exists.
    for (int g : {SceneManagerZarpo::GAME_ZORARURED, SceneManagerZarpo::GAME_SPIDER})
        if (tree.hasScreen(SceneManagerZarpo::MainScenes[g]))
            menuPlainButton(menu, "ButtonGame" + std::to_string(g),
                            g == SceneManagerZarpo::GAME_SPIDER ? "spider" : "klondike")
                .addListener([&games, g] { games.goToGame(g); });
    menuStatisticsButton(tree, menu, "StatisticsFreeCell");
    menuDealNumberButton(menu, nullptr);
    // The same key as for the requested deal below, so that the switch and the dialog both concern
    // FreeCell's deals.
    menuWinnableToggle(tree, menu, freecell::CanvasGameFreeCell::kDealKey, true);
    // Share, rate, report, more games, about and language, from the top-left corner.
    addDropdown(menu, true);
    // The two advertising nodes have no size and no picture; they only carry their components.
    placed(menu, "AdmobSmall", {0, 0, 0}, {0, 0}).addComponent<economy::AdmobSmall>();
    placed(menu, "FullBanner", {0, 0, 0}, {0, 0}).addComponent<economy::FullBanner>();

    // Over everything, the about box and the language chooser of the drop-down menu.
    addDialogs(root, false);
    // The chooser and the deal dialog both hang under this library node, which must exist by now;
    // hence addDialogs runs before them.
    buildLanguageChooser(*root.find("DialogsLibrary"), nullptr, nullptr);
    // Sets the bounds of the dialog: the highest number it takes and the count of classic deals,
    // which is FreeCell's own.
    DealNumberChoices deals;
    deals.maxNumber = cards::kMaxDealNumber;
    deals.classicDeals = freecell::kClassicDeals;
    buildDealNumberDialog(*root.find("DialogsLibrary"), deals,
                          [&nav, &tree](std::uint32_t number, int) {
                              // The number must be in the preferences before the scene is opened,
                              // or the table would start without it.
                              cards::requestDeal(tree.services().prefs(),
                                                 freecell::CanvasGameFreeCell::kDealKey, number);
                              nav.openScene();
                          });
    // Runs once everything is built, so that each name in kParts that has a node can be found.
    layMenu(root, kParts, tree.camera().layout(), tree.camera().worldSize());
}

}  // namespace design
