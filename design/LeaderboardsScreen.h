#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// The game service's page of all leaderboards, each with its best score; a
// tap opens that leaderboard.
void buildLeaderboardsScreen(engine::SceneTree& tree, engine::Node& root);
// The same page placed for a new layout.
void relayLeaderboardsScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
