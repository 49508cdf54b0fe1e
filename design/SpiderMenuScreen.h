#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// "MainSceneSpider", the Spider menu: the three modes with their records, the coin counter,
// and the switch to the other games. In either layout; relaySpiderMenuScreen places it again
// when the window turns.
void buildSpiderMenuScreen(engine::SceneTree& tree, engine::Node& root);
void relaySpiderMenuScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
