#pragma once

#include "engine/Math.h"

namespace engine::ui {

// The colours a selectable element takes in each of its states.
struct ColorBlock {
    Color normal = Color::white();
    Color highlighted = Color::rgb(0xf5f5f5);
    Color pressed = Color::rgb(0xc8c8c8);
    Color selected = Color::rgb(0xf5f5f5);
    Color disabled = Color::rgb(0xc8c8c8, 0.5f);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    friend constexpr bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace engine::ui
