#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "engine/Node.h"
#include "games/cards/CardDrag.h"
#include "games/cards/TableBase.h"
#include "games/cards/UndoHistory.h"

namespace cards {

// The drag handler of a card on a `Table`, as the three games share it: it finds its table,
// lets a card be taken only while the clock runs, opens the drop zones while a card is held and
// closes them when it is put back, and plays a tap as one player action that can be undone.
// `Self` is the game's own handler, which says where a held card travels and what a tap does.
template <class Self, class Table>
class TableDrag : public engine::ComponentOf<Self, CardDrag>, public engine::TapHandler {
  public:
    Table* canvasGame = nullptr;

    // The drag handler of the card a drop event carries, if a card is being dragged.
    static Self* of(const engine::PointerEvent& e) {
        return e.dragged ? e.dragged->template getComponent<Self>() : nullptr;
    }

    void onTap(const engine::PointerEvent&) override {
        if (this->isMove || !mayLift()) return;
        tapped();
    }

  protected:
    void created() override { canvasGame = tableOf<Table>(*this); }
    bool mayLift() const override { return canvasGame && canvasGame->isTimeGo; }
    void lifted() override { canvasGame->habilitarDropZonePilons(); }
    void putBack() override { canvasGame->deshabilitarDropZonePilons(); }

    // A tap the table takes: the card goes to its best legal place.
    virtual void tapped() = 0;
    // Plays `move` as one player action, undoable when it answers that the table changed.
    template <class Move>
    void asAction(Move&& move) {
        auto* history = canvasGame->node().template getComponent<UndoHistory>();
        if (history) history->beginAction();
        if (move() && history) history->commitAction();
    }
};

}  // namespace cards
