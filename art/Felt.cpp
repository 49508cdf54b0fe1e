#include "art/Felt.h"

#include <algorithm>
#include <cmath>

namespace art {

engine::Image feltPicture(int w, int h, engine::Color centre, engine::Color edge) {
    engine::Image img(w, h);
    const float cx = w * 0.5f, cy = h * 0.4f, reach = h * 0.75f;
    // One squared distance per pixel; the colour ramp is looked up from a small table.
    constexpr int kSteps = 256;
    std::uint32_t ramp[kSteps];
    for (int i = 0; i < kSteps; ++i) {
        const engine::Color c = engine::lerp(centre, edge, static_cast<float>(i) / (kSteps - 1));
        auto b = [](float v) {
            return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        ramp[i] = 0xff000000u | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
    }
    const float scale = (kSteps - 1) / (reach * reach);
    for (int y = 0; y < h; ++y) {
        const float dy = (y + 0.5f - cy) * (y + 0.5f - cy);
        std::uint32_t* row = &img.at(0, y);
        for (int x = 0; x < w; ++x) {
            const float dx = x + 0.5f - cx;
            // Squared distance keeps the middle wide and darkens toward the corners.
            const int i = std::min(kSteps - 1, static_cast<int>((dx * dx + dy) * scale));
            row[x] = ramp[i];
        }
    }
    return img;
}

}  // namespace art
