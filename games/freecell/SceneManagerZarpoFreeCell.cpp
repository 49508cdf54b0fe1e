/*
 * Opens FreeCell screens by name through the scene tree; the static form serves callers without a
 * component, such as finishPartida, and the member forms pass through it.
 */
#include "games/freecell/SceneManagerZarpoFreeCell.h"

#include "engine/SceneTree.h"

namespace freecell {

void SceneManagerZarpoFreeCell::openScene(const std::string& scene) {
    openSceneStatic(*tree(), scene);
}

void SceneManagerZarpoFreeCell::openSceneStatic(engine::SceneTree& tree, const std::string& scene) {
    tree.loadScreen(scene);
}

std::string SceneManagerZarpoFreeCell::loadedLevelName() const {
    return tree()->activeScreen();
}

void SceneManagerZarpoFreeCell::openScene() {
    openScene(GameSceneFreeCell);
}

void SceneManagerZarpoFreeCell::goToScene() {
    openScene(GameSceneFreeCell);
}

}  // namespace freecell
