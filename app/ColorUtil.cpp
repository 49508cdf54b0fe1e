/*
 * Gives a button one colour per state, either from four given colours or from one colour and two
 * darker copies of it.
 */
#include "app/ColorUtil.h"

#include "engine/ui/Selectable.h"

namespace app {

namespace {
// Alpha is kept; red 0.5 darkened by 0.22 gives 0.28.
engine::Color darker(engine::Color c, float by) {
    return {c.r - by, c.g - by, c.b - by, c.a};
}
}  // namespace

void ColorUtil::setColorToButton(engine::Color c, engine::ui::Selectable& b) {
    setColorsToButton(c, darker(c, 0.04f), darker(c, 0.22f), c, b);
}

void ColorUtil::setColorsToButton(engine::Color nc, engine::Color hc, engine::Color pc,
                                  engine::Color dc, engine::ui::Selectable& b) {
    // Starts from the button's present block, so the fields not set here keep their values.
    engine::ui::ColorBlock block = b.colors();
    block.normal = nc;
    block.highlighted = hc;
    block.pressed = pc;
    block.selected = dc;
    block.disabled = dc;
    b.setColors(block);
}

}  // namespace app
