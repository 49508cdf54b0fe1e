#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The Klondike table "GameSceneZorarured": seven tableau piles, four foundations, stock and
// waste on the top row, the counters above, the sound switch and mode picture in the corners.
// Laid out for the camera's layout: portrait as on a phone, or landscape with larger cards.
void buildKlondikeScreen(engine::SceneTree& tree, engine::Node& root);
// The same table placed for a new layout mid-game: piles move with their cards, glides still land
// on their piles and a held card goes back to its own.
void relayKlondikeScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
