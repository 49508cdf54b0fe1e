#include "games/klondike/MoveEffectDoble.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace klondike {

void MoveEffectDoble::fixedStep() {
    const float step = speed * static_cast<float>(tree()->deltaTime());
    if (tram == 0) {
        node().setPosition(engine::moveTowards(node().position(), midiumPosition, step));
        if (node().position() != midiumPosition) return;
        tram = 1;  // the second leg starts in the same step
    }
    node().setPosition(engine::moveTowards(node().position(), endPosition, step));
    if (node().position() == endPosition) node().removeComponent(*this);
}

}  // namespace klondike
