#pragma once

#include "engine/Math.h"

namespace engine {

// Maps the table's world space (origin at the centre, y up) onto a screen of pixels (origin at
// the top left, y down). The world area keeps its aspect: it is letterboxed into the screen.
class Camera {
  public:
    // World size of the visible area: portrait, about 22.5 by 40 units.
    static constexpr Vec2 kWorldSize{22.5f, 40.0f};

    void setScreenSize(int width, int height);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    // The pixel rectangle (x, y from the top left) the world area is drawn into.
    Rect viewport() const { return viewport_; }
    float pixelsPerUnit() const { return viewport_.w / kWorldSize.x; }
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // A world rectangle as a pixel rectangle (x, y from the top left).
    Rect worldToScreen(Rect world) const;
    bool landscape() const { return screenW_ > screenH_; }

  private:
    int screenW_ = 1080;
    int screenH_ = 1920;
    Rect viewport_{0, 0, 1080, 1920};
};

}  // namespace engine
