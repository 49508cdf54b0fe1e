/*
 * Lights a node by giving its image the state tint kLight, and puts the earlier tint back when a
 * timed task ends or the node is hidden. Relighting only restarts the task.
 */
#include "games/cards/HintLight.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace cards {

void HintGlow::light(engine::Node* node) {
    if (!node || !node->getComponent<engine::ui::Image>()) return;
    if (auto* glow = node->getComponent<HintGlow>()) {
        glow->stopTasks();
        glow->startTask(glow->fade());
        return;
    }
    node->addComponent<HintGlow>();
}

void HintGlow::started() {
    auto* image = node().getComponent<engine::ui::Image>();
    if (!image) return;
    before_ = image->stateTint();
    image->setStateTint(kLight);
    on_ = true;
    startTask(fade());
}

void HintGlow::putOut() {
    auto* image = node().getComponent<engine::ui::Image>();
    // A state tint set by other code meanwhile stays as it is.
    if (on_ && image && image->stateTint() == kLight) image->setStateTint(before_);
    on_ = false;
}

engine::Task HintGlow::fade() {
    co_await engine::wait(kSeconds);
    putOut();
    node().removeComponent(*this);
}

void HintGlow::hidden() {
    putOut();
}

}  // namespace cards
