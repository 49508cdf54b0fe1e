/*
 * Moves the player between screens, saving the choices the next screen depends on before it is
 * loaded. The member versions fetch the tree and pass it to their static counterparts, so both
 * routes behave alike. Unlike goToScene, the routes to the settings and to a main menu first call
 * on FullBanner for an interstitial.
 */
#include "games/klondike/SceneManagerZarpo.h"

#include "economy/FullBanner.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/klondike/GamePref.h"

namespace klondike {

void SceneManagerZarpo::openScene(const std::string& scene) {
    openSceneStatic(*tree(), scene);
}

void SceneManagerZarpo::openSceneStatic(engine::SceneTree& tree, const std::string& scene) {
    tree.loadScreen(scene);
}

void SceneManagerZarpo::openSceneConfig() {
    economy::FullBanner::showInterstitialOneTime();
    openSceneStatic(*tree(), ConfigGameScene);
}

std::string SceneManagerZarpo::loadedLevelName(const engine::SceneTree& tree) {
    return tree.activeScreen();
}

void SceneManagerZarpo::openScene(int game) {
    goToScene(*tree(), game);
}

void SceneManagerZarpo::goToScene(engine::SceneTree& tree, int game) {
    engine::Prefs& prefs = tree.services().prefs();
    GamePref::saveGameMode(prefs, game);
    if (game < GamePref::SPANISH_1 || game > GamePref::POCKER_3) return;
    // The mode splits into two independent choices: mode 1 gives three cards and the Spanish deck,
    // mode 2 gives one card and the other deck. Both are saved before the screen loads.
    const bool three = game == GamePref::SPANISH_3 || game == GamePref::POCKER_3;
    const bool spanish = game == GamePref::SPANISH_1 || game == GamePref::SPANISH_3;
    GamePref::saveIsDestapades3Cartes(prefs, three);
    GamePref::saveIsSpanishCards(prefs, spanish);
    tree.loadScreen(GameScene);
}

void SceneManagerZarpo::goToGame(int game) {
    goToGame(*tree(), game);
}

void SceneManagerZarpo::goToGame(engine::SceneTree& tree, int game) {
    GamePref::saveGameMode(tree.services().prefs(), game);
    economy::FullBanner::showInterstitial();
    // The range test also guards the index into MainScenes, which has three entries. Any other
    // number leaves the present screen up.
    if (game >= GAME_ZORARURED && game <= GAME_FREECELL) tree.loadScreen(MainScenes[game]);
}

engine::Node& SceneManagerZarpo::create(const engine::Node& templ, engine::Node& parent) {
    engine::Node& copy = parent.addChild(templ.clone());
    // Set after the copy has its parent, because the position is the template's place in the
    // world, not an offset within the new parent.
    copy.setPosition(templ.position());
    return copy;
}

}  // namespace klondike
