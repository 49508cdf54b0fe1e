#pragma once

#include <string>

namespace engine {
class SceneTree;
}

namespace spider {

// The Spider screens and how a game in a mode is opened.
class SceneManagerZarpoSpider {
  public:
    static inline const std::string GameScene = "GameSceneSpider";
    static inline const std::string FinishScene = "FinishGameSceneSpider";

    // Opens the named screen in place of the current one.
    static void openScene(engine::SceneTree& tree, const std::string& scene);
    static void openSceneStatic(engine::SceneTree& tree, const std::string& scene);
    // The name of the screen shown.
    static std::string loadedLevelName(const engine::SceneTree& tree);
    // Stores the mode, then opens the table: a new game in that mode.
    static void openScene(engine::SceneTree& tree, int game);
    static void goToScene(engine::SceneTree& tree, int game);
};

}  // namespace spider
