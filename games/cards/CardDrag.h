#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace cards {

// What every card's drag handler does: remember the card's place and parent, lift it (with the
// cards on it) into the top layer, follow the pointer at the offset it was taken at, and put it
// back unless a drop zone took it (a zone sets `changeZone`). Each game's handler derives from this
// one and answers the hooks.
class CardDrag : public engine::Component, public engine::DragHandler {
  public:
    engine::Vec3 initialPosition;
    engine::Node* pare = nullptr;
    bool changeZone = false;
    bool isMove = false;

    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;

  protected:
    // A handler taken off mid-drag by the move its drop made still ends the player's action.
    void hidden() override;
    // Whether the card may be taken now (a table still dealing says no).
    virtual bool mayLift() const = 0;
    // The layer drawn above every pile, where a held card travels.
    virtual engine::Node& topLayer() const = 0;
    // Just before the card is lifted.
    virtual void beforeLift() {}
    // Just after, e.g. to place the drop zones.
    virtual void lifted() {}
    // After a refused drop has put the card back.
    virtual void putBack() {}

  private:
    engine::Vec2 grab_;   // from the pointer to the card's centre, when it was taken
    bool began_ = false;  // an action began with this lift
};

}  // namespace cards
