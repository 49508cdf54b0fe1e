#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// The game service's achievements page: locked ones, unlocked ones with their date,
// and the steps of the incremental ones.
void buildAchievementsScreen(engine::SceneTree& tree, engine::Node& root);
// The same page placed for a new layout.
void relayAchievementsScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
