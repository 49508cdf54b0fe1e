#pragma once

#include "engine/Component.h"
#include "engine/InputHandlers.h"
#include "engine/Math.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace app {

// Follows the pointer while dragged and glides home unless a drop target keeps it.
class DemoDraggable : public engine::ComponentOf<DemoDraggable>, public engine::DragHandler {
  public:
    // Set by a drop target that takes the tile.
    void acceptDrop(engine::Node& target);

    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;

  protected:
    void created() override { wantFixedSteps(false); }
    void fixedStep() override;

  private:
    engine::Vec3 home_;
    engine::Vec3 grab_;
    engine::Node* homeParent_ = nullptr;
    bool accepted_ = false;
    bool returning_ = false;
};

// Takes a dropped tile: centres it on itself and counts it in a text.
class DemoDropTarget : public engine::ComponentOf<DemoDropTarget>, public engine::DropHandler {
  public:
    engine::ui::Text* counter = nullptr;
    void onDrop(const engine::PointerEvent& e) override;

  private:
    int drops_ = 0;
};

}  // namespace app
