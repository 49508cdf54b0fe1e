#pragma once

#include <string>

#include "engine/Component.h"

namespace klondike {

// Turns a card over about its vertical axis from 180° to 360° in SECONDS_GIR, swapping its
// picture to `back` just past edge-on, and attaches a drag handler one step after the turn
// when asked.
class GirarEffectCarta : public engine::ComponentOf<GirarEffectCarta> {
  public:
    static constexpr float SECONDS_GIR = 0.4f;

    std::string back;  // the picture shown after the turn
    bool posarDragable = false;
    bool imatgeCanviada = false;
    bool isFlip = false;

  protected:
    void started() override;
    void fixedStep() override;
};

}  // namespace klondike
