#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

// Places the active children of its node; re-lays them whenever the tree changes shape.
class LayoutGroup : public Component {
  public:
    // Places the children now.
    virtual void layout() = 0;

  protected:
    void created() override { setPassiveFrameSteps(true); }
    void started() override { layout(); }
    void frame() override;

  private:
    std::uint64_t seenRevision_ = ~std::uint64_t{0};
};

// A column from the top of the node's rectangle, children centred horizontally.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
  public:
    float spacing = 0;
    float paddingTop = 0;
    void layout() override;
};

// Rows of equal cells from the top left, `columns` per row, the grid centred horizontally.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
  public:
    Vec2 cellSize{2, 2};
    Vec2 spacing{0, 0};
    int columns = 3;
    float paddingTop = 0;
    void layout() override;
};

}  // namespace engine::ui
