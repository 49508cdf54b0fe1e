#include "games/spider/DraggableSpider.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/spider/CanvasGameSpider.h"
#include "games/spider/GirarEffectCartaSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"

namespace spider {

DraggableSpider* DraggableSpider::of(const engine::PointerEvent& e) {
    auto* d = e.dragged ? e.dragged->getComponent<DraggableSpider>() : nullptr;
    return d && d->isMove ? d : nullptr;
}

bool DraggableSpider::mayLift() const {
    if (!TableDrag::mayLift()) return false;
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

void DraggableSpider::putBack() {
    TableDrag::putBack();
    // Handlers rebuilt while the run was held saw the card it lies on as the top.
    canvasGame->updateDraggables();
}

void DraggableSpider::onEndDrag(const engine::PointerEvent& e) {
    // The flags and the release point are read before CardDrag::onEndDrag() ends the drag; the
    // position after that call is taken as home.
    const bool flyBack = isMove && !changeZone && canvasGame;
    const engine::Vec3 released = node().position();
    CardDrag::onEndDrag(e);
    if (!flyBack) return;
    const engine::Vec3 home = node().position();
    // Raises the home pile so that the returning run is drawn above the others.
    canvasGame->getPiloPare(&node())->setAsLastSibling();
    node().setPosition(released);
    auto& glide = node().addComponent<MoveEffectTirarSpider>();
    glide.aimAt(home);
    glide.canvasGame = canvasGame;
}

void DraggableSpider::tapped() {
    // A tap that found no pile changed nothing.
    asAction([this] {
        const std::string before =
            canvasGame->textMoviments ? canvasGame->textMoviments->text() : "";
        canvasGame->moureCartaAutomaticament(&node());
        return canvasGame->textMoviments && canvasGame->textMoviments->text() != before;
    });
}

}  // namespace spider
