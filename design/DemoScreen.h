#pragma once

namespace engine {
class SceneTree;
class Node;
}  // namespace engine

namespace design {

// A try-out screen: pictures, a text, a button that counts taps, a tile to drag onto a target.
void buildDemoScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
