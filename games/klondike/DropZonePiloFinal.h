#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"

namespace klondike {

class CanvasGame;

// The drop target over a foundation; its pile is the number its name ends with.
class DropZonePiloFinal : public engine::ComponentOf<DropZonePiloFinal>,
                          public engine::DropHandler {
  public:
    CanvasGame* canvasGame = nullptr;
    void onDrop(const engine::PointerEvent& e) override;
};

}  // namespace klondike
