/*
 * Keeps the keyboard focus as a component on the node itself, so the dump and `marked` read it
 * from the tree and no separate record exists.
 */
#include "engine/FocusMark.h"

#include "engine/DumpFields.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace engine {

void FocusMark::mark(Node& node) {
    auto* m = node.getComponent<FocusMark>();
    // A mark already removed does not count, so the node gets a new one.
    if (!m || m->removed()) node.addComponent<FocusMark>();
}

void FocusMark::unmark(Node& node) {
    for (auto* m : node.getComponents<FocusMark>())
        if (!m->removed()) node.removeComponent(*m);
}

std::vector<Node*> FocusMark::marked(const SceneTree& tree) {
    std::vector<Node*> out;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            for (auto* m : n.getComponents<FocusMark>())
                if (!m->removed()) {
                    out.push_back(&n);
                    // One live mark is enough; going on could list the node twice.
                    break;
                }
        },
        false);
    return out;
}

void FocusMark::describe(DumpFields& f) const {
    f.set("focused", true);
}

}  // namespace engine
