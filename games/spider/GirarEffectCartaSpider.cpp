/*
 * Passes the end of a card's flip on to its table.
 */
#include "games/spider/GirarEffectCartaSpider.h"

#include "games/spider/CanvasGameSpider.h"

namespace spider {

void GirarEffectCartaSpider::turnEnded() {
    if (canvasGame) canvasGame->updateDraggables();
}

}  // namespace spider
