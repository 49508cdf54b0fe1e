#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// "MainSceneZorarured", the screen the app opens on: the four Klondike modes, the settings, the
// coin counter with the store's button and the switch to the other games.
// In either layout; relayKlondikeMenuScreen places it again when the window turns.
void buildKlondikeMenuScreen(engine::SceneTree& tree, engine::Node& root);
void relayKlondikeMenuScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
