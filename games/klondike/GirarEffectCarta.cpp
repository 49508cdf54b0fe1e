#include "games/klondike/GirarEffectCarta.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Image.h"
#include "games/klondike/Draggable.h"

namespace klondike {

namespace {
constexpr double kDegreesPerSecond = 180.0 / GirarEffectCarta::SECONDS_GIR;
}

void GirarEffectCarta::started() {
    node().setRotationY(180);
    isFlip = true;
}

void GirarEffectCarta::fixedStep() {
    if (!isFlip) {
        if (posarDragable && !node().getComponent<Draggable>()) node().addComponent<Draggable>();
        node().removeComponent(*this);
        return;
    }
    // The angle is kept in [0, 360), as a turned node reports it.
    double angle = std::fmod(node().rotationY() + kDegreesPerSecond * tree()->deltaTime(), 360.0);
    if (angle < 0) angle += 360;
    node().setRotationY(static_cast<float>(angle));
    if (!imatgeCanviada && angle > 270) {
        if (auto* image = node().getComponent<engine::ui::Image>()) image->setPicture(back);
        imatgeCanviada = true;
        return;
    }
    if (angle < 180) isFlip = false;  // passed 360 and wrapped
}

}  // namespace klondike
