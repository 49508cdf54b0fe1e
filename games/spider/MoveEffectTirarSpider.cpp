/*
 * Keeps a gliding card's end point tied to its parent, recomputing it from a stored offset before
 * each step.
 */
#include "games/spider/MoveEffectTirarSpider.h"

#include "engine/Node.h"
#include "games/spider/CanvasGameSpider.h"

namespace spider {

// Call it once the card hangs from its new parent: parent at x 2 and end at 3 give offset 1.
void MoveEffectTirarSpider::aimAt(engine::Vec3 end) {
    endPosition = end;
    const engine::Node* parent = node().parent();
    offset_ = parent ? end - parent->position() : end;
}

void MoveEffectTirarSpider::landNow() {
    if (const engine::Node* parent = node().parent()) endPosition = parent->position() + offset_;
    land();
}

void MoveEffectTirarSpider::fixedStep() {
    if (const engine::Node* parent = node().parent()) endPosition = parent->position() + offset_;
    if (stepTowards(endPosition)) land();
}

void MoveEffectTirarSpider::arrived() {
    if (updateDraggables && canvasGame) canvasGame->updateDraggables();
}

}  // namespace spider
