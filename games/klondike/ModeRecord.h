#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace klondike {

// The record of one mode on the menu's mode button: best score and games won, read each time
// the menu is shown.
class ModeRecord : public engine::ComponentOf<ModeRecord> {
  public:
    int mode = 0;
    engine::ui::Text* text = nullptr;

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void shown() override;
};

}  // namespace klondike
