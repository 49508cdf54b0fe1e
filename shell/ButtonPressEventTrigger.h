#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/InputHandlers.h"

namespace shell {

// Loads `SceneName` when the pointer is released over the button: on the release itself, not
// on a completed click, so a press that slid in from elsewhere counts too.
class ButtonPressEventTrigger : public engine::ComponentOf<ButtonPressEventTrigger>,
                                public engine::PressHandler {
  public:
    std::string SceneName = "Shop";

    bool blocksPointer() const override { return true; }
    void onPointerDown(const engine::PointerEvent&) override {}
    void onPointerUp(const engine::PointerEvent& e) override;
};

}  // namespace shell
