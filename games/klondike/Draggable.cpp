#include "games/klondike/Draggable.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/TableBase.h"
#include "games/cards/UndoHistory.h"
#include "games/klondike/CanvasGame.h"

namespace klondike {

Draggable* Draggable::of(const engine::PointerEvent& e) {
    return e.dragged ? e.dragged->getComponent<Draggable>() : nullptr;
}

void Draggable::created() {
    canvasGame = cards::tableOf<CanvasGame>(*this);
}

bool Draggable::mayLift() const {
    return canvasGame && canvasGame->isTimeGo;
}

engine::Node& Draggable::topLayer() const {
    return *canvasGame->capaSuperior;
}

void Draggable::beforeLift() {
    canvasGame->landGlides(node());
}

void Draggable::lifted() {
    canvasGame->habilitarDropZonePilons();
}

void Draggable::putBack() {
    canvasGame->deshabilitarDropZonePilons();
}

void Draggable::onTap(const engine::PointerEvent&) {
    if (isMove || !mayLift()) return;
    canvasGame->landGlides(node());
    canvasGame->flipSound();
    auto* history = canvasGame->node().getComponent<cards::UndoHistory>();
    if (history) history->beginAction();
    if (canvasGame->moureCartaAutomaticament(&node(), false) && history) history->commitAction();
    canvasGame->startTask(canvasGame->disableDraggableTemporal(),
                          cards::CardsAndMotion::pace(*canvasGame->tree()));
}

}  // namespace klondike
