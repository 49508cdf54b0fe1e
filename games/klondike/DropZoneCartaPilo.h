#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"

namespace klondike {

class CanvasGame;

// The drop target over a tableau pile; its pile is the number its name ends with.
class DropZoneCartaPilo : public engine::ComponentOf<DropZoneCartaPilo>,
                          public engine::DropHandler {
  public:
    CanvasGame* canvasGame = nullptr;
    void onDrop(const engine::PointerEvent& e) override;
};

}  // namespace klondike
