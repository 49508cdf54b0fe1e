/*
 * Opens Spider's screens through the scene tree. The member functions forward to the static ones
 * with their own tree, so they need a component that is in one.
 */
#include "games/spider/SceneManagerZarpoSpider.h"

#include "engine/SceneTree.h"
#include "games/spider/GamePrefSpider.h"

namespace spider {

void SceneManagerZarpoSpider::openScene(const std::string& scene) {
    openSceneStatic(*tree(), scene);
}

void SceneManagerZarpoSpider::openSceneStatic(engine::SceneTree& tree, const std::string& scene) {
    tree.loadScreen(scene);
}

std::string SceneManagerZarpoSpider::loadedLevelName(const engine::SceneTree& tree) {
    return tree.activeScreen();
}

void SceneManagerZarpoSpider::openScene(int game) {
    goToScene(*tree(), game);
}

void SceneManagerZarpoSpider::goToScene(engine::SceneTree& tree, int game) {
    // Stored before the load, so the table screen finds the new mode.
    GamePrefSpider::saveGameMode(tree.services().prefs(), game);
    openSceneStatic(tree, GameScene);
}

}  // namespace spider
