#include "games/klondike/Draggable.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/klondike/CanvasGame.h"

namespace klondike {

Draggable* Draggable::of(const engine::PointerEvent& e) {
    return e.dragged ? e.dragged->getComponent<Draggable>() : nullptr;
}

void Draggable::created() {
    if (engine::Node* table = tree()->findByName("CanvasGame"))
        canvasGame = table->getComponent<CanvasGame>();
}

void Draggable::onBeginDrag(const engine::PointerEvent&) {
    // The deal turns the first tops face up before it ends; until the clock runs, no card moves.
    if (!canvasGame || !canvasGame->isTimeGo) return;
    canvasGame->landGlides(node());
    initialPosition = node().position();
    pare = node().parent();
    CanvasGame::reparentCard(node(), *canvasGame->capaSuperior);
    canvasGame->habilitarDropZonePilons();
    changeZone = false;
    isMove = true;
}

void Draggable::onDrag(const engine::PointerEvent& e) {
    if (!isMove) return;
    const engine::Vec3 p = node().position();
    node().setPosition({e.position.x, e.position.y, p.z});
}

void Draggable::onEndDrag(const engine::PointerEvent&) {
    if (!isMove) return;
    if (!changeZone) {
        node().setPosition(initialPosition);
        if (pare) CanvasGame::reparentCard(node(), *pare);
        canvasGame->deshabilitarDropZonePilons();
    }
    isMove = false;
}

void Draggable::onTap(const engine::PointerEvent&) {
    if (isMove || !canvasGame || !canvasGame->isTimeGo) return;
    canvasGame->landGlides(node());
    canvasGame->flipSound();
    canvasGame->moureCartaAutomaticament(&node(), false);
    canvasGame->startTask(canvasGame->disableDraggableTemporal());
}

}  // namespace klondike
