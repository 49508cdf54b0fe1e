#include "engine/Camera.h"

#include <algorithm>

namespace engine {

void Camera::setScreenSize(int width, int height) {
    screenW_ = std::max(width, 1);
    screenH_ = std::max(height, 1);
    const float scale = std::min(screenW_ / kWorldSize.x, screenH_ / kWorldSize.y);
    const float w = kWorldSize.x * scale, h = kWorldSize.y * scale;
    viewport_ = {(screenW_ - w) / 2, (screenH_ - h) / 2, w, h};
}

Vec2 Camera::screenToWorld(Vec2 s) const {
    const float ppu = pixelsPerUnit();
    return {(s.x - viewport_.x) / ppu - kWorldSize.x / 2,
            kWorldSize.y / 2 - (s.y - viewport_.y) / ppu};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
    const float ppu = pixelsPerUnit();
    return {viewport_.x + (w.x + kWorldSize.x / 2) * ppu,
            viewport_.y + (kWorldSize.y / 2 - w.y) * ppu};
}

Rect Camera::worldToScreen(Rect r) const {
    const Vec2 topLeft = worldToScreen(Vec3{r.x, r.y + r.h, 0});
    const float ppu = pixelsPerUnit();
    return {topLeft.x, topLeft.y, r.w * ppu, r.h * ppu};
}

}  // namespace engine
