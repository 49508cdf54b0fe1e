#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// The Spider table "GameSceneSpider": the completed-suit pictures and the stock on the top row,
// ten tableau piles below, the counters above, the sound switch in the corner. Laid out for the
// camera's layout: portrait as on a phone, or landscape with the tableau the whole height.
void buildSpiderScreen(engine::SceneTree& tree, engine::Node& root);
// The same table placed for a new layout mid-game: piles move with their cards, glides still land
// where they were bound and a held run goes back to its own pile.
void relaySpiderScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
