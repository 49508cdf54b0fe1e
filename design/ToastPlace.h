#pragma once

#include <optional>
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

// A toast must not hide what the player presses or reads: the free height of the screen nearest
// the one its design prefers for a plate of `plateSize`; else the nearest where only texts lie,
// which step aside while it stands (ToastMakesRoom); none on a screen without such room.
std::optional<float> clearToastY(const engine::SceneTree& tree, engine::Vec2 plateSize,
                                 float preferredY);

// Switches off, while the toast lives, the texts of the screen its plate would cover.
class ToastMakesRoom : public engine::ComponentOf<ToastMakesRoom> {
  public:
    engine::Node* plate = nullptr;

  protected:
    void frame() override;
    void destroyed() override;

  private:
    std::vector<engine::Ref<engine::ui::Text>> stepped_;
    int frames_ = 0;
    bool settled_ = false;
};

}  // namespace design
