#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace spider {

// The record of one Spider mode on the menu's mode button: best score and games won, read each
// time the menu is shown.
class ModeRecordSpider : public engine::ComponentOf<ModeRecordSpider> {
  public:
    int mode = 0;
    engine::ui::Text* text = nullptr;

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void shown() override;
};

}  // namespace spider
