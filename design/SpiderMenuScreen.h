#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// "MainSceneSpider", the Spider menu: the three modes with their records, the coin counter,
// and the switch to the other games.
void buildSpiderMenuScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
