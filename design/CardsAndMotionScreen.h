#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The page of how the cards look and move on the three tables, reached from the settings: a
// title, a note that the choices hold from the next table opened, one toggle row each for the
// four-colour deck, large indices, reduced motion and the left-handed layout, and a back button
// to the settings. In one column upright; two rows side by side in a wide window.
inline constexpr const char* kCardsAndMotionScreen = "CardsAndMotionScene";
void buildCardsAndMotionScreen(engine::SceneTree& tree, engine::Node& root);
void relayCardsAndMotionScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
