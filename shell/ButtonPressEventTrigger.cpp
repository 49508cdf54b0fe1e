/*
 * Loads a screen on pointer release, provided the release point lies inside the node's world
 * rectangle and a Selectable, if present, is interactable.
 */
#include "shell/ButtonPressEventTrigger.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Selectable.h"

namespace shell {

void ButtonPressEventTrigger::onPointerUp(const engine::PointerEvent& e) {
    if (!node().worldRect().contains(e.position)) return;
    // A greyed-out button stays silent.
    if (auto* s = node().getComponent<engine::ui::Selectable>(); s && !s->interactable()) return;
    tree()->loadScreen(SceneName);
}

}  // namespace shell
