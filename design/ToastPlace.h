#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace engine::ui {
class Text;
}

namespace design {

// A toast must not hide what the player presses or reads: it takes the free height of the
// screen nearest the one its design prefers; on a screen with no such room it stands where it
// prefers, clear of what is pressed, and the texts it would cover step aside until it goes.
float clearToastY(const engine::SceneTree& tree, engine::Vec2 plateSize, float preferredY);

// Switches off, while the toast lives, the texts of the screen its plate would cover.
class ToastMakesRoom : public engine::ComponentOf<ToastMakesRoom> {
  public:
    engine::Node* plate = nullptr;

  protected:
    void frame() override;
    void destroyed() override;

  private:
    std::vector<engine::Ref<engine::ui::Text>> stepped_;
};

}  // namespace design
