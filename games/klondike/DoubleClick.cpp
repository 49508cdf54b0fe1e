#include "games/klondike/DoubleClick.h"

#include "engine/SceneTree.h"

namespace klondike {

void DoubleClick::onPointerDown(const engine::PointerEvent&) {
    const double now = tree()->time();
    // A count older than a second has lapsed: this press starts a new one.
    if (clicked > 0 && now - clicktime > 1) clicked = 0;
    clicked += 1;
    if (clicked == 1) clicktime = now;
    if (clicked >= numeberOfClicks && now - clicktime < clickdelay) {
        clicked = 0;
        clicktime = 0;
        onDoubleClick();
    } else if (clicked > numeberOfClicks) {
        clicked = 0;
    }
}

}  // namespace klondike
