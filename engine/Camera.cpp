/*
 * Fits the world area into the screen and converts between the two; both setters refit the
 * viewport that the conversions read.
 */
#include "engine/Camera.h"

#include <algorithm>

namespace engine {

void Camera::setScreenSize(int width, int height) {
    // At least one pixel, so the scale stays above zero and screenToWorld can divide by it.
    screenW_ = std::max(width, 1);
    screenH_ = std::max(height, 1);
    fit();
}

void Camera::setLayout(Layout layout) {
    layout_ = layout;
    fit();
}

void Camera::fit() {
    const Vec2 world = worldSize();
    // The smaller ratio fits both sides: 1080 by 2400 in portrait gives min(48, 60) = 48, leaving
    // 240 pixels above and below.
    const float scale = std::min(screenW_ / world.x, screenH_ / world.y);
    const float w = world.x * scale, h = world.y * scale;
    viewport_ = {(screenW_ - w) / 2, (screenH_ - h) / 2, w, h};
}

Vec2 Camera::screenToWorld(Vec2 s) const {
    const float ppu = pixelsPerUnit();
    const Vec2 world = worldSize();
    return {(s.x - viewport_.x) / ppu - world.x / 2, world.y / 2 - (s.y - viewport_.y) / ppu};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
    const float ppu = pixelsPerUnit();
    const Vec2 world = worldSize();
    return {viewport_.x + (w.x + world.x / 2) * ppu, viewport_.y + (world.y / 2 - w.y) * ppu};
}

Rect Camera::worldToScreen(Rect r) const {
    const Vec2 topLeft = worldToScreen(Vec3{r.x, r.y + r.h, 0});
    const float ppu = pixelsPerUnit();
    return {topLeft.x, topLeft.y, r.w * ppu, r.h * ppu};
}

}  // namespace engine
