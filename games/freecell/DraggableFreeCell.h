#pragma once

#include "games/cards/TableDrag.h"

namespace freecell {

class CanvasGameFreeCell;

// The drag handler of a card the player may move. Dragged, the card (with the run on it) stays
// in its pile, which is drawn above the others, so the rules see it where it lies until it is
// dropped; tapped, it goes to the best legal place.
class DraggableFreeCell : public cards::TableDrag<DraggableFreeCell, CanvasGameFreeCell> {
  protected:
    // The card's own parent: it is not lifted out of its pile.
    engine::Node& topLayer() const override;
    void beforeLift() override;
    void tapped() override;

  private:
    void raisePile();
};

}  // namespace freecell
