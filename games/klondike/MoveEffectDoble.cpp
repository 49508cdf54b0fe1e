#include "games/klondike/MoveEffectDoble.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace klondike {

void MoveEffectDoble::fixedStep() {
    const float step = speed * static_cast<float>(tree()->deltaTime());
    // Each leg ends on the point aimed at, not on the position read back through the parent.
    if (tram == 0) {
        const engine::Vec3 next = engine::moveTowards(node().position(), midiumPosition, step);
        node().setPosition(next);
        if (next != midiumPosition) return;
        tram = 1;  // the second leg starts in the same step
    }
    const engine::Vec3 next = engine::moveTowards(node().position(), endPosition, step);
    node().setPosition(next);
    if (next == endPosition) node().removeComponent(*this);
}

}  // namespace klondike
