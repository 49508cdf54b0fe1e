#pragma once

#include "games/cards/TableDrag.h"

namespace klondike {

class CanvasGame;

// The drag handler of a card the player may move: dragged, the card and the cards on it fly
// above the table and drop on a zone; tapped, the card goes to the best legal place.
class Draggable : public cards::TableDrag<Draggable, CanvasGame> {
  protected:
    engine::Node& topLayer() const override;
    void beforeLift() override;
    void tapped() override;
};

}  // namespace klondike
