#pragma once

#include <string>

namespace engine {

class SceneTree;

// The display tree as one line of JSON: {"screen":NAME,"time":T,"nodes":[...]}, nodes in
// drawing order with path, name, tag, active, visible, world, rotation, size, picture, tint,
// text, interactable, on and components.
std::string dumpTree(const SceneTree& tree);

}  // namespace engine
