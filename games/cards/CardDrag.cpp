/*
 * Carries a card through one drag: the lift opens an undo action and moves the card to the top
 * layer, and the end either restores its place and parent or commits the action. A refused lift
 * leaves isMove false, so the later drag events do nothing.
 */
#include "games/cards/CardDrag.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "games/cards/CardNodes.h"
#include "games/cards/UndoHistory.h"

namespace cards {

void CardDrag::onBeginDrag(const engine::PointerEvent& e) {
    if (!mayLift()) return;
    beforeLift();
    auto* history = UndoHistory::find(*tree());
    if (history) history->beginAction();
    began_ = history != nullptr;
    initialPosition = node().position();
    // The card keeps the offset at which it was taken, as under a finger, instead of jumping
    // to centre itself under the pointer.
    grab_ = {initialPosition.x - e.pressPosition.x, initialPosition.y - e.pressPosition.y};
    pare = node().parent();
    reparentCard(node(), topLayer());
    lifted();
    changeZone = false;
    isMove = true;
}

void CardDrag::onDrag(const engine::PointerEvent& e) {
    if (!isMove) return;
    const engine::Vec3 p = node().position();
    node().setPosition({e.position.x + grab_.x, e.position.y + grab_.y, p.z});
}

void CardDrag::hidden() {
    if (!began_ || !isMove || !changeZone || !tree()) return;
    // Cleared before committing, so an onEndDrag that follows does not commit the same action
    // again.
    began_ = false;
    if (auto* history = UndoHistory::find(*tree())) history->commitAction();
}

void CardDrag::onEndDrag(const engine::PointerEvent&) {
    if (!isMove) return;
    // No zone took the card, so the place and parent saved at the lift come back before putBack
    // runs.
    if (!changeZone) {
        node().setPosition(initialPosition);
        if (pare) reparentCard(node(), *pare);
        putBack();
    } else if (auto* history = began_ ? UndoHistory::find(*tree()) : nullptr) {
        history->commitAction();
    }
    began_ = false;
    isMove = false;
}

}  // namespace cards
