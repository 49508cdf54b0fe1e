#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class SceneTree;
}

namespace freecell {

// The navigation of the FreeCell screens: the table and the finish screen. A component, so that
// buttons of a screen's design can be bound to its operations.
class SceneManagerZarpoFreeCell : public engine::ComponentOf<SceneManagerZarpoFreeCell> {
  public:
    static inline const std::string GameSceneFreeCell = "GameSceneFreeCell";
    static inline const std::string FinishSceneFreeCell = "FinishGameSceneFreeCell";
    // The FreeCell menu, where the back key of the table and the finish screen leads.
    static inline const std::string MainSceneFreeCell = "MainSceneFreeCell";

    // Opens the named screen in place of the current one, at the end of the frame.
    void openScene(const std::string& scene);
    static void openSceneStatic(engine::SceneTree& tree, const std::string& scene);
    // The name of the active screen.
    std::string loadedLevelName() const;
    // A new FreeCell game.
    void openScene();
    void goToScene();
};

}  // namespace freecell
