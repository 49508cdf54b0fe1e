#pragma once

namespace engine {
class SceneTree;
}

namespace design {

// The toast templates: "CanvasToast" (a message on a dark plate) and "CanvasToastDailyCoins"
// (the daily gift, with its coin bag and the coins that fly from it).
void registerToastTemplates(engine::SceneTree& tree);

}  // namespace design
