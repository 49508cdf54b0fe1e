/*
 * Brings the pile of a lifted or tapped card in front of its siblings, and turns a tap into an
 * automatic move.
 */
#include "games/freecell/DraggableFreeCell.h"

#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

engine::Node& DraggableFreeCell::topLayer() const {
    return *node().parent();
}

void DraggableFreeCell::raisePile() {
    if (engine::Node* pile = canvasGame->getPiloPare(&node()); pile && pile->parent())
        pile->setAsLastSibling();
}

void DraggableFreeCell::beforeLift() {
    raisePile();
}

void DraggableFreeCell::tapped() {
    raisePile();
    // With false, cascades and free cells are tried too, and the result tells whether a card
    // moved.
    asAction([this] { return canvasGame->moureCartaAutomaticament(&node(), false); });
}

}  // namespace freecell
