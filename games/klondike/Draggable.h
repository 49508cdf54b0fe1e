#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace klondike {

class CanvasGame;

// The drag handler of a card the player may move: dragged, the card and the cards on it fly
// above the table and drop on a zone; tapped, the card goes to the best legal place.
class Draggable : public engine::ComponentOf<Draggable>,
                  public engine::DragHandler,
                  public engine::TapHandler {
  public:
    engine::Vec3 initialPosition;
    CanvasGame* canvasGame = nullptr;
    engine::Node* pare = nullptr;
    bool changeZone = false;
    bool isMove = false;

    // The drag handler of the card a drop event carries, if a card is being dragged.
    static Draggable* of(const engine::PointerEvent& e);

    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;
    void onTap(const engine::PointerEvent& e) override;

  protected:
    void created() override;
};

}  // namespace klondike
