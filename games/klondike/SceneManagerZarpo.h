#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace klondike {

// The road between the menus and the Klondike screens: the game identifiers, the screens'
// names, and the moves that store the chosen mode on the way. A component so that buttons can
// be bound to it; every move also exists as a static operation.
class SceneManagerZarpo : public engine::ComponentOf<SceneManagerZarpo> {
  public:
    static constexpr int GAME_ZORARURED = 0;
    static constexpr int GAME_SPIDER = 1;
    static constexpr int GAME_FREECELL = 2;
    static inline const std::string GameScene = "GameSceneZorarured";
    static inline const std::string FinishScene = "FinishGameSceneZorarured";
    static inline const std::string ConfigGameScene = "ConfigGameSceneZorarured";
    // The main menu of each game, by identifier.
    static inline const std::string MainScenes[3] = {"MainSceneZorarured", "MainSceneSpider",
                                                     "MainSceneFreeCell"};

    void openScene(const std::string& scene);
    static void openSceneStatic(engine::SceneTree& tree, const std::string& scene);
    // The settings, after the run's first interstitial if none was shown yet.
    void openSceneConfig();
    static std::string loadedLevelName(const engine::SceneTree& tree);
    // A Klondike game in `game`, a mode from 0 to 3.
    void openScene(int game);
    // Stores the mode and its two play choices, then deals; a mode outside 0..3 is only stored.
    static void goToScene(engine::SceneTree& tree, int game);
    // The main menu of another game, after an interstitial if one is due.
    void goToGame(int game);
    static void goToGame(engine::SceneTree& tree, int game);
    // A copy of `templ` added to `parent` where the template stands in the world.
    static engine::Node& create(const engine::Node& templ, engine::Node& parent);
};

}  // namespace klondike
