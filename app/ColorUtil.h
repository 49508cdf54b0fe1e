#pragma once

#include "engine/Math.h"

namespace engine::ui {
class Selectable;
}

namespace app {

// Colours of buttons by state; the multiplier and the fade duration are left as they are.
class ColorUtil {
  public:
    // Normal and selected c; highlighted c darkened by 0.04, pressed by 0.22, disabled c.
    // The darkening is not clamped, as the stored designs expect.
    static void setColorToButton(engine::Color c, engine::ui::Selectable& b);
    static void setColorsToButton(engine::Color nc, engine::Color hc, engine::Color pc,
                                  engine::Color dc, engine::ui::Selectable& b);
};

}  // namespace app
