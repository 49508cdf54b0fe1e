#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {

class Node;
class SceneTree;

// Marks the node the keyboard's focus stands on: the dump shows it as "focused": true.
class FocusMark : public ComponentOf<FocusMark> {
  public:
    static void mark(Node& node);
    static void unmark(Node& node);
    // Every marked node on screen.
    static std::vector<Node*> marked(const SceneTree& tree);

    void describe(DumpFields& f) const override;
};

}  // namespace engine
