#include "games/klondike/MoveEffectTirar.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/klondike/CanvasGame.h"

namespace klondike {

void MoveEffectTirar::started() {
    if (isDalt && capaSuperior) {
        pare = node().parent();
        CanvasGame::reparentCard(node(), *capaSuperior);
    }
}

void MoveEffectTirar::fixedStep() {
    const float step = speed * static_cast<float>(tree()->deltaTime());
    // Arrival is judged on the point aimed at: read back through a moved parent, the position
    // can differ in the last bit and the flight would never end.
    const engine::Vec3 next = engine::moveTowards(node().position(), endPosition, step);
    node().setPosition(next);
    if (next == endPosition) land();
}

void MoveEffectTirar::land() {
    node().setPosition(endPosition);
    if (isDalt && pare) CanvasGame::reparentCard(node(), *pare);
    node().removeComponent(*this);
}

}  // namespace klondike
