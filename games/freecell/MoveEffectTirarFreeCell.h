#pragma once

#include "engine/Component.h"
#include "games/cards/Glide.h"

namespace freecell {

class CanvasGameFreeCell;

// The glide of a FreeCell card, straight to `endPosition`. While any card glides no card may
// be taken: every step takes the table's drag handlers away, and the table gives them back
// shortly after the last glide.
class MoveEffectTirarFreeCell : public engine::ComponentOf<MoveEffectTirarFreeCell, cards::Glide> {
  public:
    CanvasGameFreeCell* canvasGame = nullptr;

  protected:
    void created() override;
    void fixedStep() override;
};

}  // namespace freecell
