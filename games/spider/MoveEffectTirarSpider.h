#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "games/cards/Glide.h"

namespace spider {

class CanvasGameSpider;

// The glide of a Spider card to the card or pile it now lies on. The end point moves with that
// parent, so a run put onto a card that is still gliding lands on it, not where it was.
class MoveEffectTirarSpider : public engine::ComponentOf<MoveEffectTirarSpider, cards::Glide> {
  public:
    CanvasGameSpider* canvasGame = nullptr;
    bool updateDraggables = false;  // rebuild the table's drag handlers on arrival

    // Aims at the world point `end`, held fixed relative to the card's parent from now on.
    void aimAt(engine::Vec3 end);
    // Ends the glide at once where the parent stands now.
    void landNow();

  protected:
    void fixedStep() override;
    void arrived() override;

  private:
    engine::Vec3 offset_;  // the end point less the parent's position
};

}  // namespace spider
