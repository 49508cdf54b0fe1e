#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class SceneTree;
}

namespace spider {

// The road to the Spider screens: their names, and the move that stores the chosen mode on the
// way to the table. A component so that buttons can be bound to it; every move also exists as
// a static operation.
class SceneManagerZarpoSpider : public engine::ComponentOf<SceneManagerZarpoSpider> {
  public:
    static inline const std::string GameScene = "GameSceneSpider";
    static inline const std::string FinishScene = "FinishGameSceneSpider";
    static inline const std::string MainScene = "MainSceneSpider";

    // Opens the named screen in place of the current one.
    void openScene(const std::string& scene);
    static void openSceneStatic(engine::SceneTree& tree, const std::string& scene);
    // The name of the screen shown.
    static std::string loadedLevelName(const engine::SceneTree& tree);
    // Stores the mode, then opens the table: a new game in that mode.
    void openScene(int game);
    static void goToScene(engine::SceneTree& tree, int game);
};

}  // namespace spider
