/*
 * Connects the shared drag handling to the Klondike table. Both a lift and a tap call landGlides
 * first, and canvasGame must be set before either.
 */
#include "games/klondike/Draggable.h"

#include "engine/SceneTree.h"
#include "games/cards/CardsAndMotion.h"
#include "games/klondike/CanvasGame.h"

namespace klondike {

engine::Node& Draggable::topLayer() const {
    return *canvasGame->capaSuperior;
}

void Draggable::beforeLift() {
    canvasGame->landGlides(node());
}

void Draggable::tapped() {
    canvasGame->landGlides(node());
    canvasGame->flipSound();
    asAction([this] { return canvasGame->moureCartaAutomaticament(&node(), false); });
    // The pause runs even when the tap found no legal place.
    canvasGame->startTask(canvasGame->disableDraggableTemporal(),
                          cards::CardsAndMotion::pace(*canvasGame->tree()));
}

}  // namespace klondike
