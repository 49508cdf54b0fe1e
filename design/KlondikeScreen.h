#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The Klondike table "GameSceneZorarured": seven tableau piles, four foundations, stock and
// waste on the top row, the counters above, the sound switch and mode picture in the corners.
void buildKlondikeScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
