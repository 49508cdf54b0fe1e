/*
 * Settles what happens when a card is let go over a pile: the table's rule for that kind of pile
 * is asked, and only if it agrees does the table place the card. The table is looked up once, at
 * creation, and without it a drop does nothing.
 */
#include "games/freecell/DropZoneFreeCell.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/TableBase.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "games/freecell/DraggableFreeCell.h"

namespace freecell {

void DropZoneFreeCell::created() {
    canvasGame = cards::tableOf<CanvasGameFreeCell>(*this);
}

void DropZoneFreeCell::onDrop(const engine::PointerEvent& e) {
    if (!canvasGame) return;
    const int nPilo = CanvasGameFreeCell::getNPilo(&node());
    DraggableFreeCell* handler = DraggableFreeCell::of(e);
    if (!handler || !handler->isMove) return;
    engine::Node* card = e.dragged;
    // The handler learns of the move before the placement, which takes every handler away.
    switch (tipus) {
        case Tipus::Tauler:
            if (canvasGame->isPiloTaulerPossible(nPilo, card)) {
                const int limit = canvasGame->getMaxCartesMoureNOPossible(nPilo, card);
                // A negative limit lets the run move; zero or more blocks it and is the number
                // shown to the player.
                if (limit < 0) {
                    handler->changeZone = true;
                    canvasGame->collocarPiloTauler(card, nPilo);
                } else {
                    canvasGame->showMaxCardsMove(limit);
                }
            }
            break;
        case Tipus::Freecell:
            if (canvasGame->isPiloFreecellPossible(nPilo, card)) {
                handler->changeZone = true;
                canvasGame->collocarPiloFreecell(card, nPilo);
            }
            break;
        case Tipus::Final:
            // The check takes the pile's number plus one, the placement the plain number:
            // foundation 2 is checked as 3 and filled as 2.
            if (canvasGame->isPiloFinalPossible(nPilo + 1, card)) {
                handler->changeZone = true;
                canvasGame->collocarPiloFinal(card, nPilo);
            }
            break;
    }
    // Reached after a refused card too, but not after the early returns above.
    canvasGame->deshabilitarDropZonePilons();
}

}  // namespace freecell
