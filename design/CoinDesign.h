#pragma once

namespace engine {
class Node;
class SceneTree;
struct Vec3;
}  // namespace engine

namespace economy {
class CoinsHelper;
}

namespace design {

// The template "FlyingCoin": one coin that glides to the coin counter.
void registerCoinTemplates(engine::SceneTree& tree);

// The coin counter of a screen at `at`: a coin and the balance on a gold-rimmed plate, with its
// CoinsHelper on `screen`. The coin ("ImageCoin") is what flying coins aim at.
economy::CoinsHelper& coinCounter(engine::Node& screen, engine::Vec3 at);

}  // namespace design
