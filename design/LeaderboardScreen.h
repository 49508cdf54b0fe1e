#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// The game service's page of one leaderboard: its best ten scores with dates, the player's
// latest highlighted.
void buildLeaderboardScreen(engine::SceneTree& tree, engine::Node& root);
// The same page placed for a new layout.
void relayLeaderboardScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
