#pragma once

#include "games/cards/TableDrag.h"

namespace spider {

class CanvasGameSpider;

// The drag handler of a card that starts a run the player may move: dragged, the run flies
// above the table and drops on a pile's zone; tapped, it goes to the best pile.
class DraggableSpider : public cards::TableDrag<DraggableSpider, CanvasGameSpider> {
  public:
    // The handler of the card a drop event carries, while it is held.
    static DraggableSpider* of(const engine::PointerEvent& e);

    // A run no zone took flies back from where it was let go.
    void onEndDrag(const engine::PointerEvent& e) override;

  protected:
    // Only while the game runs, and only a run still in order: handlers are rebuilt when a
    // glide lands, so a card put on the run a moment ago may have broken it since.
    bool mayLift() const override;
    engine::Node& topLayer() const override;
    void beforeLift() override;
    void putBack() override;
    void tapped() override;
};

}  // namespace spider
