#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Toggle;
}

namespace klondike {

// The Klondike settings screen: one toggle per play choice and one for speech, showing the
// stored choice and storing every change at once; with speech on, a change reads the toggle's
// caption aloud. The mode under "game_mode" is left alone. The page of how the cards look and
// move, which every table follows, works the same way with its own toggles.
class CanvasConfig : public engine::ComponentOf<CanvasConfig> {
  public:
    // Set in the screen's design; a missing toggle is skipped.
    engine::ui::Toggle* toggleDestapades3Cartes = nullptr;
    engine::ui::Toggle* toggleEasyMovements = nullptr;
    engine::ui::Toggle* toggleSpanishCards = nullptr;
    engine::ui::Toggle* toggleSonido = nullptr;
    engine::ui::Toggle* toggleFourColourDeck = nullptr;
    engine::ui::Toggle* toggleLargeIndices = nullptr;
    engine::ui::Toggle* toggleReducedMotion = nullptr;
    engine::ui::Toggle* toggleLeftHanded = nullptr;
    engine::ui::Toggle* toggleStillWinnable = nullptr;

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void started() override;
};

}  // namespace klondike
