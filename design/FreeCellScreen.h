#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The FreeCell table "GameSceneFreeCell": four free cells and four foundations on the top row,
// eight cascades below, the counters above, the sound switch in the corner. Laid out for the
// camera's layout: portrait as on a phone, or landscape with larger cards.
void buildFreeCellScreen(engine::SceneTree& tree, engine::Node& root);
// The same table placed for a new layout mid-game: piles move with their cards, glides still land
// on their piles and a held card goes back to its own.
void relayFreeCellScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
