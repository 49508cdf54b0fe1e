#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The FreeCell menu "MainSceneFreeCell": the title, FreeCell's wins and best score, the button
// that deals a new game, and the switches to the other games' menus.
// In either layout; relayFreeCellMenuScreen places it again when the window turns.
void buildFreeCellMenuScreen(engine::SceneTree& tree, engine::Node& root);
void relayFreeCellMenuScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
