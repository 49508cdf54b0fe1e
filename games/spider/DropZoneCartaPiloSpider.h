#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"

namespace spider {

class CanvasGameSpider;

// The drop target over a tableau pile's top; its pile is the number its name ends with. A drop
// ignores suits: a pile whose top is one rank higher, or an empty one, takes the run.
class DropZoneCartaPiloSpider : public engine::ComponentOf<DropZoneCartaPiloSpider>,
                                public engine::DropHandler {
  public:
    CanvasGameSpider* canvasGame = nullptr;
    void onDrop(const engine::PointerEvent& e) override;
};

}  // namespace spider
