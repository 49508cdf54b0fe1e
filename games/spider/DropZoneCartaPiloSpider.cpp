#include "games/spider/DropZoneCartaPiloSpider.h"

#include "engine/Node.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/DraggableSpider.h"

namespace spider {

void DropZoneCartaPiloSpider::onDrop(const engine::PointerEvent& e) {
    if (!canvasGame) return;
    if (DraggableSpider* d = DraggableSpider::of(e)) {
        const int n = CanvasGameSpider::getNPilo(&node());
        // The held run has left its pile, so the rule would see the card below it: a run let go
        // over its own pile is refused and flies back, no move counted.
        const bool ownPile = CanvasGameSpider::getNPilo(canvasGame->getPiloPare(d->pare)) == n;
        if (!ownPile && canvasGame->isPiloPossible(n, e.dragged, false, false)) {
            d->changeZone = true;
            canvasGame->collocarPiloTauler(e.dragged, n, d->pare);
        }
    }
    canvasGame->deshabilitarDropZonePilons();
}

}  // namespace spider
