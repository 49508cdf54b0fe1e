/*
 * Gives a card its drag handler once its flip has ended, if posarDragable asks for one and the
 * card has none.
 */
#include "games/klondike/GirarEffectCarta.h"

#include "engine/Node.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/Draggable.h"

namespace klondike {

void GirarEffectCarta::turnEnded() {
    if (posarDragable && !node().getComponent<Draggable>()) node().addComponent<Draggable>();
}

}  // namespace klondike
