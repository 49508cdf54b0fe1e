#include "games/klondike/MoveEffectTirar.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace klondike {

void MoveEffectTirar::started() {
    if (isDalt && capaSuperior) {
        pare = node().parent();
        node().setParent(capaSuperior, true);
    }
}

void MoveEffectTirar::fixedStep() {
    const float step = speed * static_cast<float>(tree()->deltaTime());
    node().setPosition(engine::moveTowards(node().position(), endPosition, step));
    if (node().position() != endPosition) return;
    if (isDalt && pare) node().setParent(pare, true);
    node().removeComponent(*this);
}

}  // namespace klondike
