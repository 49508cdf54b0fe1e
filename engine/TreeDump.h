#pragma once

#include <string>

namespace engine {

class Node;
class SceneTree;

// The display tree as one line of JSON: {"screen":NAME,"time":T,"nodes":[...]}, nodes in
// drawing order with path, name, tag, active, visible, world, rotation, size, picture, tint,
// text, interactable, on and components, then any keys components describe beyond those.
// Numbers keep six significant digits, so dumps stay comparable across runs and versions.
std::string dumpTree(const SceneTree& tree);
// One node of the dump, as a JSON object.
std::string dumpNode(const Node& node);

}  // namespace engine
