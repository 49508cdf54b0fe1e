/*
 * Takes a card dropped on a tableau pile. CanvasGame judges the move, and only a legal one marks
 * the drag as having changed zone and hands the card over for placing.
 */
#include "games/klondike/DropZoneCartaPilo.h"

#include "engine/Node.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Draggable.h"

namespace klondike {

void DropZoneCartaPilo::onDrop(const engine::PointerEvent& e) {
    if (!canvasGame) return;
    if (Draggable* d = Draggable::of(e)) {
        const int n = CanvasGame::getNPilo(&node());
        if (canvasGame->isPiloPossible(n, e.dragged)) {
            canvasGame->flipSound();
            d->changeZone = true;
            canvasGame->collocarPiloTauler(e.dragged, n, d->pare);
        }
    }
    // Draggable::lifted opened the zones, so they close after a refused drop as well as an
    // accepted one.
    canvasGame->deshabilitarDropZonePilons();
}

}  // namespace klondike
