#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The Spider finish screen "FinishGameSceneSpider": the game's result under the mode's
// picture, the records of the three modes, the coins won, and the buttons.
void buildSpiderFinishScreen(engine::SceneTree& tree, engine::Node& root);
// The same screen placed for a new layout.
void relaySpiderFinishScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
