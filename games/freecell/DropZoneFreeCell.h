#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"

namespace freecell {

class CanvasGameFreeCell;

// The drop target over a cascade, a free cell or a foundation. Its pile is the number its name
// ends with, counted among the piles of its kind; the kind is `tipus`, never the name.
class DropZoneFreeCell : public engine::ComponentOf<DropZoneFreeCell>, public engine::DropHandler {
  public:
    enum class Tipus { Tauler = 0, Freecell = 1, Final = 2 };

    CanvasGameFreeCell* canvasGame = nullptr;
    Tipus tipus = Tipus::Tauler;

    void onDrop(const engine::PointerEvent& e) override;

  protected:
    void created() override;
};

}  // namespace freecell
