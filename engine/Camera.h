#pragma once

#include "engine/Math.h"

namespace engine {

// Which way a screen is laid out: its world area stands upright (a phone held normally) or on
// its side (a desktop window, a phone turned).
enum class Layout { Portrait, Landscape };

// Maps the table's world space (origin at the centre, y up) onto a screen of pixels (origin at
// the top left, y down). The world area keeps its aspect: it is letterboxed into the screen.
class Camera {
  public:
    // World size of the visible area in portrait, about 22.5 by 40 units; landscape swaps it,
    // so a world unit stays the same share of the window's short side.
    static constexpr Vec2 kWorldSize{22.5f, 40.0f};
    static constexpr Vec2 kLandscapeWorldSize{kWorldSize.y, kWorldSize.x};

    void setScreenSize(int width, int height);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    // The layout the world area stands in; portrait until told otherwise.
    Layout layout() const { return layout_; }
    void setLayout(Layout layout);
    bool landscape() const { return layout_ == Layout::Landscape; }
    // The layout the screen's shape asks for: landscape when wider than tall.
    Layout screenLayout() const {
        return screenW_ > screenH_ ? Layout::Landscape : Layout::Portrait;
    }
    Vec2 worldSize() const { return landscape() ? kLandscapeWorldSize : kWorldSize; }
    // The pixel rectangle (x, y from the top left) the world area is drawn into.
    Rect viewport() const { return viewport_; }
    float pixelsPerUnit() const { return viewport_.w / worldSize().x; }
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // A world rectangle as a pixel rectangle (x, y from the top left).
    Rect worldToScreen(Rect world) const;

  private:
    void fit();

    int screenW_ = 1080;
    int screenH_ = 1920;
    Layout layout_ = Layout::Portrait;
    Rect viewport_{0, 0, 1080, 1920};
};

}  // namespace engine
