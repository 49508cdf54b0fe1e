#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The FreeCell table "GameSceneFreeCell": four free cells and four foundations on the top row,
// eight cascades below, the counters above, the sound switch in the corner.
void buildFreeCellScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
