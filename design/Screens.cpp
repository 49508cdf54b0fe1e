/*
 * Ties the screens' names to the functions that make them, and fills the picture bank from the art
 * modules. Registering a screen only hands over its functions: a builder, and for most screens a
 * relay function that places the same nodes again for a new layout. Other code reaches a screen by
 * its name, as the menus' statistics button does through loadScreen, so these strings must match
 * the callers' exactly.
 */
#include "design/Screens.h"

#include "art/AdArt.h"
#include "art/CardArt.h"
#include "art/CoinArt.h"
#include "art/DemoArt.h"
#include "art/DialogArt.h"
#include "art/DropdownArt.h"
#include "art/FinishArt.h"
#include "art/FreeCellArt.h"
#include "art/LanguageArt.h"
#include "art/MenuArt.h"
#include "art/ShopArt.h"
#include "art/SpiderArt.h"
#include "art/TableArt.h"
#include "design/AchievementsScreen.h"
#include "design/AdsDemoScreen.h"
#include "design/CoinDesign.h"
#include "design/DemoScreen.h"
#include "design/DialogsDesign.h"
#include "design/FreeCellFinishScreen.h"
#include "design/FreeCellMenuScreen.h"
#include "design/FreeCellScreen.h"
#include "design/GameServicePages.h"
#include "design/KlondikeFinishScreen.h"
#include "design/KlondikeMenuScreen.h"
#include "design/KlondikeScreen.h"
#include "design/KlondikeSettingsScreen.h"
#include "design/LeaderboardScreen.h"
#include "design/LeaderboardsScreen.h"
#include "design/ShopScreen.h"
#include "design/SpiderFinishScreen.h"
#include "design/SpiderMenuScreen.h"
#include "design/SpiderScreen.h"
#include "design/StatisticsScreen.h"
#include "design/ToastDesign.h"
#include "engine/SceneTree.h"
#include "games/klondike/SceneManagerZarpo.h"

namespace design {

// Shows nothing itself; it only fills the tree's table of screens and templates. A screen that
// something loads by name has to be registered before that happens.
void registerScreens(engine::SceneTree& tree) {
    // The two demos, like "Dialogs" below, are registered with a builder alone, so they have no
    // function here to place them again when the layout changes.
    tree.registerScreen("Demo", buildDemoScreen);
    tree.registerScreen("AdsDemo", buildAdsDemoScreen);
    tree.registerScreen("MainSceneZorarured", buildKlondikeMenuScreen, relayKlondikeMenuScreen);
    tree.registerScreen("GameSceneZorarured", buildKlondikeScreen, relayKlondikeScreen);
    tree.registerScreen("ConfigGameSceneZorarured", buildKlondikeSettingsScreen,
                        relayKlondikeSettingsScreen);
    // The name comes from the Klondike scene manager's own constant, so the two cannot disagree;
    // the Spider and FreeCell finish screens are spelled out here instead.
    tree.registerScreen(klondike::SceneManagerZarpo::FinishScene, buildKlondikeFinishScreen,
                        relayKlondikeFinishScreen);
    // These two names differ by one letter: kLeaderboardsScreen is the list of boards,
    // kLeaderboardScreen a single board, whose builder reads its id from the service's current
    // page.
    tree.registerScreen(kLeaderboardsScreen, buildLeaderboardsScreen, relayLeaderboardsScreen);
    tree.registerScreen(kLeaderboardScreen, buildLeaderboardScreen, relayLeaderboardScreen);
    tree.registerScreen(kAchievementsScreen, buildAchievementsScreen, relayAchievementsScreen);
    tree.registerScreen("MainSceneSpider", buildSpiderMenuScreen, relaySpiderMenuScreen);
    tree.registerScreen("GameSceneSpider", buildSpiderScreen, relaySpiderScreen);
    tree.registerScreen("FinishGameSceneSpider", buildSpiderFinishScreen, relaySpiderFinishScreen);
    registerToastTemplates(tree);
    registerCoinTemplates(tree);
    tree.registerScreen("Dialogs", buildDialogsScreen);
    tree.registerScreen("MainSceneFreeCell", buildFreeCellMenuScreen, relayFreeCellMenuScreen);
    tree.registerScreen("GameSceneFreeCell", buildFreeCellScreen, relayFreeCellScreen);
    tree.registerScreen("FinishGameSceneFreeCell", buildFreeCellFinishScreen,
                        relayFreeCellFinishScreen);
    // The menus' store button asks hasScreen("Shop") when it is built and can be pressed only if
    // this name is registered by then.
    tree.registerScreen("Shop", buildShopScreen, relayShopScreen);
    registerStatisticsScreens(tree);
}

// Every art module adds to the same bank, which the caller owns. Screens ask for pictures by name,
// such as "menu_button", so a new art module needs its call here before its names can be used.
void addPictures(engine::PictureBank& bank) {
    art::addDemoPictures(bank);
    art::addCardPictures(bank);
    art::addTablePictures(bank);
    art::addSpiderPictures(bank);
    art::addCoinPictures(bank);
    art::addFinishPictures(bank);
    art::addAdPictures(bank);
    art::addMenuPictures(bank);
    art::addLanguagePictures(bank);
    art::addDialogPictures(bank);
    art::addFreeCellPictures(bank);
    art::addDropdownPictures(bank);
    art::addShopPictures(bank);
}

}  // namespace design
