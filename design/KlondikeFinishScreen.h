#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// "FinishGameSceneZorarured": the result of the won game, the records of the four modes with
// their stars, the coins won, and the leaderboard, achievements, share and next-game buttons.
void buildKlondikeFinishScreen(engine::SceneTree& tree, engine::Node& root);
// The same screen placed for a new layout.
void relayKlondikeFinishScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
