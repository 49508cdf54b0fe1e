#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "engine/ui/Listeners.h"

namespace klondike {

// A multi-tap detector: fires onDoubleClick when numeberOfClicks presses come within
// clickdelay seconds of the first.
class DoubleClick : public engine::ComponentOf<DoubleClick>, public engine::PressHandler {
  public:
    float clicked = 0;
    double clicktime = 0;
    float numeberOfClicks = 2;
    float clickdelay = 0.5f;
    engine::ui::Listeners<> onDoubleClick;

    bool blocksPointer() const override { return true; }
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent&) override {}
};

}  // namespace klondike
