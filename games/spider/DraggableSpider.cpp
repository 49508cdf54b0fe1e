#include "games/spider/DraggableSpider.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/cards/UndoHistory.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/GirarEffectCartaSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"

namespace spider {

DraggableSpider* DraggableSpider::of(const engine::PointerEvent& e) {
    auto* d = e.dragged ? e.dragged->getComponent<DraggableSpider>() : nullptr;
    return d && d->isMove ? d : nullptr;
}

void DraggableSpider::created() {
    if (engine::Node* table = tree()->findByName("CanvasGame"))
        canvasGame = table->getComponent<CanvasGameSpider>();
}

bool DraggableSpider::mayLift() const {
    if (!canvasGame || !canvasGame->isTimeGo) return false;
    // A top card turning face up may be taken while it still shows its back.
    return canvasGame->isPossibleDrag(&node()) ||
           (node().childCount() == 0 && node().getComponent<GirarEffectCartaSpider>());
}

engine::Node& DraggableSpider::topLayer() const {
    return *canvasGame->capaSuperior;
}

void DraggableSpider::beforeLift() {
    canvasGame->landGlides(node());
}

void DraggableSpider::lifted() {
    canvasGame->habilitarDropZonePilons();
}

void DraggableSpider::putBack() {
    canvasGame->deshabilitarDropZonePilons();
    // Handlers rebuilt while the run was held saw the card it lies on as the top.
    canvasGame->updateDraggables();
}

void DraggableSpider::onEndDrag(const engine::PointerEvent& e) {
    const bool flyBack = isMove && !changeZone && canvasGame;
    const engine::Vec3 released = node().position();
    CardDrag::onEndDrag(e);
    if (!flyBack) return;
    const engine::Vec3 home = node().position();
    canvasGame->getPiloPare(&node())->setAsLastSibling();
    node().setPosition(released);
    auto& glide = node().addComponent<MoveEffectTirarSpider>();
    glide.aimAt(home);
    glide.canvasGame = canvasGame;
}

void DraggableSpider::onTap(const engine::PointerEvent&) {
    if (isMove || !mayLift()) return;
    auto* history = canvasGame->node().getComponent<cards::UndoHistory>();
    if (history) history->beginAction();
    const std::string before = canvasGame->textMoviments ? canvasGame->textMoviments->text() : "";
    canvasGame->moureCartaAutomaticament(&node());
    // A tap that found no pile changed nothing.
    if (history && canvasGame->textMoviments && canvasGame->textMoviments->text() != before)
        history->commitAction();
}

}  // namespace spider
