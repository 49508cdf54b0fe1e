#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

namespace cards {

// Turns a card over about its vertical axis from 180° to 360° in SECONDS_GIR, swapping its
// picture to `back` just past edge-on, and removes itself one step after the turn. The card
// ends lying flat. Each game's flip derives from this one.
class Flip : public engine::Component {
  public:
    static constexpr float SECONDS_GIR = 0.4f;

    std::string back;  // the picture shown after the turn
    bool imatgeCanviada = false;
    bool isFlip = false;

    // Whether the card gets the game's drag handler when the turn ends.
    virtual bool addsHandler() const { return false; }

  protected:
    void started() override;
    void fixedStep() override;
    // Drawn turned as far as it will have come by then, never past lying flat, showing `back`
    // once past edge-on even before the step that swaps the picture.
    void poseAhead(double ahead) override;
    void unpose() override;
    // The hook: the turn is over, in the step before the flip removes itself.
    virtual void turnEnded() {}

  private:
    double degreesPerSecond() const;

    double pace_ = 1;                       // reduced motion turns faster
    std::optional<std::string> posedOver_;  // the picture poseAhead replaced, until unpose
};

}  // namespace cards
