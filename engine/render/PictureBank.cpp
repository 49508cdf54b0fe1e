/*
 * Keeps painters by name and runs one when a picture of a given size is asked for; nothing painted
 * is stored here.
 */
#include "engine/render/PictureBank.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint32_t toArgb(Color c) {
    // Out-of-range channels are clamped and the rest rounded: 0.5 becomes 127.5, then 128. Opaque
    // (1, 0.5, 0) gives 0xFFFF8000.
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

void PictureBank::addSolid(const std::string& name, Color color) {
    const std::uint32_t argb = toArgb(color);
    add(name, [argb](int w, int h) { return Image(w, h, argb); });
}

Image PictureBank::paint(const std::string& name, int w, int h) const {
    auto it = painters_.find(name);
    if (it == painters_.end() || w <= 0 || h <= 0) return {};
    Image img = it->second(w, h);
    // A painter that returns another size is treated like an unknown name, so callers get exactly
    // w by h or an empty image.
    if (img.width != w || img.height != h) return {};
    return img;
}

}  // namespace engine
