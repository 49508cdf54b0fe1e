#include "games/freecell/DraggableFreeCell.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/UndoHistory.h"
#include "games/freecell/CanvasGameFreeCell.h"

namespace freecell {

DraggableFreeCell* DraggableFreeCell::of(const engine::PointerEvent& e) {
    return e.dragged ? e.dragged->getComponent<DraggableFreeCell>() : nullptr;
}

void DraggableFreeCell::created() {
    if (engine::Node* table = tree()->findByName("CanvasGame"))
        canvasGame = table->getComponent<CanvasGameFreeCell>();
}

bool DraggableFreeCell::mayLift() const {
    return canvasGame && canvasGame->isTimeGo;
}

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

void DraggableFreeCell::lifted() {
    canvasGame->habilitarDropZonePilons();
}

void DraggableFreeCell::putBack() {
    canvasGame->deshabilitarDropZonePilons();
}

void DraggableFreeCell::onTap(const engine::PointerEvent&) {
    if (isMove || !mayLift()) return;
    raisePile();
    auto* history = canvasGame->node().getComponent<cards::UndoHistory>();
    if (history) history->beginAction();
    if (canvasGame->moureCartaAutomaticament(&node(), false) && history) history->commitAction();
}

}  // namespace freecell
