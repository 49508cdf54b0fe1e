#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The FreeCell finish screen "FinishGameSceneFreeCell": the result, the wins and the best
// score, the coin bag whose coins fly to the counter, and the buttons for the next game,
// sharing, the leaderboard and the achievements.
void buildFreeCellFinishScreen(engine::SceneTree& tree, engine::Node& root);
// The same screen placed for a new layout.
void relayFreeCellFinishScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
