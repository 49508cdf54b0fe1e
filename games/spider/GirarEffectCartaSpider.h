#pragma once

#include "engine/Component.h"
#include "games/cards/Flip.h"

namespace spider {

class CanvasGameSpider;

// The flip of a Spider card: half a turn in SECONDS_GIR, the face shown from edge-on. When it
// ends the table's handlers are rebuilt: a run may have been put on the card while it still
// showed its back, and only now can the two be taken together.
class GirarEffectCartaSpider : public engine::ComponentOf<GirarEffectCartaSpider, cards::Flip> {
  public:
    CanvasGameSpider* canvasGame = nullptr;

  protected:
    void turnEnded() override;
};

}  // namespace spider
