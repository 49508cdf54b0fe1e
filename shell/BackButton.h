#pragma once

#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Button;
}

namespace shell {

// The back key of a screen (Escape on a desktop) and its on-screen back button: both load
// `scene`, or leave the app when `isQuitOnBack`.
class BackButton : public engine::ComponentOf<BackButton> {
  public:
    bool isQuitOnBack = false;
    std::string scene = "MainSceneZorarured";
    // An on-screen back button doing the same; may be absent.
    engine::ui::Button* ButtonBack = nullptr;

    // What the back key does.
    void back();

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void started() override;
    void frame() override;
};

}  // namespace shell
