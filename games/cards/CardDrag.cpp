#include "games/cards/CardDrag.h"

#include "engine/Node.h"
#include "games/cards/CardNodes.h"

namespace cards {

void CardDrag::onBeginDrag(const engine::PointerEvent&) {
    if (!mayLift()) return;
    beforeLift();
    initialPosition = node().position();
    pare = node().parent();
    reparentCard(node(), topLayer());
    lifted();
    changeZone = false;
    isMove = true;
}

void CardDrag::onDrag(const engine::PointerEvent& e) {
    if (!isMove) return;
    const engine::Vec3 p = node().position();
    node().setPosition({e.position.x, e.position.y, p.z});
}

void CardDrag::onEndDrag(const engine::PointerEvent&) {
    if (!isMove) return;
    if (!changeZone) {
        node().setPosition(initialPosition);
        if (pare) reparentCard(node(), *pare);
        putBack();
    }
    isMove = false;
}

}  // namespace cards
