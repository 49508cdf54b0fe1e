#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "games/cards/CardDrag.h"

namespace klondike {

class CanvasGame;

// The drag handler of a card the player may move: dragged, the card and the cards on it fly
// above the table and drop on a zone; tapped, the card goes to the best legal place.
class Draggable : public engine::ComponentOf<Draggable, cards::CardDrag>,
                  public engine::TapHandler {
  public:
    CanvasGame* canvasGame = nullptr;

    // The drag handler of the card a drop event carries, if a card is being dragged.
    static Draggable* of(const engine::PointerEvent& e);

    void onTap(const engine::PointerEvent& e) override;

  protected:
    void created() override;
    // The deal turns the first tops face up before it ends; until the clock runs, no card moves.
    bool mayLift() const override;
    engine::Node& topLayer() const override;
    void beforeLift() override;
    void lifted() override;
    void putBack() override;
};

}  // namespace klondike
