#pragma once

namespace engine {
class Node;
}

namespace design {

// A short looping card scene for game 0 (Klondike: aces flying home), 1 (FreeCell: cards
// hopping into the free cells) or 2 (Spider: a run of spades gathered and carried off), laid
// out around the centre of `scene` with cards `cardHeight` units tall.
void addAdScene(engine::Node& scene, int game, float cardHeight);

}  // namespace design
