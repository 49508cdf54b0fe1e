#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "games/cards/CardDrag.h"

namespace freecell {

class CanvasGameFreeCell;

// The drag handler of a card the player may move. Dragged, the card (with the run on it) stays
// in its pile, which is drawn above the others, so the rules see it where it lies until it is
// dropped; tapped, it goes to the best legal place.
class DraggableFreeCell : public engine::ComponentOf<DraggableFreeCell, cards::CardDrag>,
                          public engine::TapHandler {
  public:
    CanvasGameFreeCell* canvasGame = nullptr;

    // The handler of the card a drop event carries, if a card is being dragged.
    static DraggableFreeCell* of(const engine::PointerEvent& e);

    void onTap(const engine::PointerEvent& e) override;

  protected:
    void created() override;
    bool mayLift() const override;
    // The card's own parent: it is not lifted out of its pile.
    engine::Node& topLayer() const override;
    void beforeLift() override;
    void lifted() override;
    void putBack() override;

  private:
    void raisePile();
};

}  // namespace freecell
