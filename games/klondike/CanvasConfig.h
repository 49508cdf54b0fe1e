#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Toggle;
}

namespace klondike {

// The Klondike settings screen: one toggle per play choice and one for speech, showing the
// stored choice and storing every change at once; with speech on, a change reads the toggle's
// caption aloud. The mode under "game_mode" is left alone.
class CanvasConfig : public engine::ComponentOf<CanvasConfig> {
  public:
    // Set in the screen's design; a missing toggle is skipped.
    engine::ui::Toggle* toggleDestapades3Cartes = nullptr;
    engine::ui::Toggle* toggleEasyMovements = nullptr;
    engine::ui::Toggle* toggleSpanishCards = nullptr;
    engine::ui::Toggle* toggleSonido = nullptr;

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void started() override;
};

}  // namespace klondike
