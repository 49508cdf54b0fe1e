#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The Spider table "GameSceneSpider": the completed-suit pictures and the stock on the top row,
// ten tableau piles below, the counters above, the sound switch in the corner.
void buildSpiderScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
