#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The Klondike settings "ConfigGameSceneZorarured": a title, one toggle row per play choice
// (Spanish cards, three cards per turn, easy movements), the speech switch, the language with
// its flag that opens the language chooser, and a back button.
// In one column upright; in two side by side in a wide window.
void buildKlondikeSettingsScreen(engine::SceneTree& tree, engine::Node& root);
void relayKlondikeSettingsScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
