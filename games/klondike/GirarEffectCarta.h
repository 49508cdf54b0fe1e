#pragma once

#include "engine/Component.h"
#include "games/cards/Flip.h"

namespace klondike {

// The flip of a Klondike card; attaches a drag handler one step after the turn when asked.
class GirarEffectCarta : public engine::ComponentOf<GirarEffectCarta, cards::Flip> {
  public:
    bool posarDragable = false;
    bool addsHandler() const override { return posarDragable; }

  protected:
    void turnEnded() override;
};

}  // namespace klondike
