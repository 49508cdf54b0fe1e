/*
 * Takes a card dropped on a foundation, with the pile number read from this node. The move goes
 * ahead only if CanvasGame finds it possible for that foundation.
 */
#include "games/klondike/DropZonePiloFinal.h"

#include "engine/Node.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Draggable.h"

namespace klondike {

void DropZonePiloFinal::onDrop(const engine::PointerEvent& e) {
    if (!canvasGame) return;
    if (Draggable* d = Draggable::of(e)) {
        const int n = CanvasGame::getNPilo(&node());
        if (canvasGame->isPiloFinalPossible(n, e.dragged)) {
            canvasGame->flipSound();
            // Set before the card is placed, so the drag already counts as accepted while
            // CanvasGame moves it.
            d->changeZone = true;
            canvasGame->collocarPiloFinal(e.dragged, n, d->pare);
        }
    }
    canvasGame->deshabilitarDropZonePilons();
}

}  // namespace klondike
